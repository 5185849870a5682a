#pragma once

#include "app/shell_strings/quorvel_shell_strings.h"
#include "state/provider_container.h"

// The frame's texts of the current language; a change of language yields the
// other record and rebuilds the frame.
extern const Provider<const QuorvelShellStrings*> quorvelShellStringsProvider;
