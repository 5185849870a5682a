#pragma once

#include <string>
#include <string_view>

// The full path of a file in the Windows system folder. Programs and libraries
// started or loaded by bare name are searched in the application folder and
// the working directory first, where a planted copy could sit.
std::wstring systemFolderPath(std::wstring_view fileName);
