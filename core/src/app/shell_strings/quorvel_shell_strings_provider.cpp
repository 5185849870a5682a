/*
 * Hands out the address of the record that quorvelShellStringsFor refers to, never a copy, so that
 * record must outlive the provider's readers.
 */
#include "app/shell_strings/quorvel_shell_strings_provider.h"

#include "app/locale/quorvel_locale_controller.h"

const Provider<const QuorvelShellStrings*> quorvelShellStringsProvider("quorvelShellStringsProvider",
    [](Ref& ref) { return &quorvelShellStringsFor(ref.watch(quorvelLocaleProvider)); });
