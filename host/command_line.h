#pragma once

#include <string>
#include <vector>

// The process's command-line arguments after the program path, as UTF-8, split
// by the system's rules for quotes and backslashes.
std::vector<std::string> ReadCommandLineArguments();

// UTF-16 to UTF-8. Text that is not valid UTF-16 (an unpaired surrogate) gives
// an empty string, as does null.
std::string ToUtf8(const wchar_t* text);
