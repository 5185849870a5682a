/*
 * Loads the library on construction and frees it on destruction if it loaded.
 */
#include "win32/system_library.h"

SystemLibrary::SystemLibrary(const wchar_t* fileName)
    : module_(LoadLibraryExW(fileName, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32))
{
}

SystemLibrary::~SystemLibrary()
{
    if (module_ != nullptr)
        FreeLibrary(module_);
}
