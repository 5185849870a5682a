/*
 * Turns the registry's wide text into a QString on Windows; on other systems only the final
 * nullopt is compiled.
 */
#include "platform/installer_language/installer_language.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include "platform/win32/installer_language_registry.h"
#endif

std::optional<QString> readInstallerLanguage()
{
#ifdef Q_OS_WIN
    // Tests presence, not content: an empty recorded language is passed on as an empty QString.
    if (const auto value = readInstallerLanguageFromRegistry()) {
        return QString::fromStdWString(*value);
    }
#endif
    return std::nullopt;
}
