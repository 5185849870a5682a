#pragma once

#include <string>
#include <string_view>

// Text that a console program wrote, decoded from the console's OEM code page
// (e.g. 866 on a Russian system), which differs from the ANSI code page.
std::wstring decodeOemText(std::string_view bytes);
