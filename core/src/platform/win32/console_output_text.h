#pragma once

#include <string>
#include <string_view>

// Text that a console program wrote to a pipe. Windows 11 25H2's netsh writes
// UTF-8 there, older builds the console's OEM code page (e.g. 866 on a
// Russian system, which differs from its ANSI code page): bytes that are
// valid UTF-8 are read as UTF-8, a leading byte order mark dropped, and any
// others in the OEM code page. A report in an OEM code page is valid UTF-8
// only if its letters outside ASCII happen to fall into UTF-8's lead and
// continuation bytes in the right order throughout, which real texts do not;
// one of ASCII alone reads the same both ways.
std::wstring decodeConsoleOutput(std::string_view bytes);
