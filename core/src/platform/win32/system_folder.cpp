#include "platform/win32/system_folder.h"

#include <windows.h>

std::wstring systemFolderPath(std::wstring_view fileName)
{
    std::wstring path;
    // The first call measures (terminating NUL included); the folder could in
    // principle change between the calls, so the second result is checked too.
    UINT capacity = GetSystemDirectoryW(nullptr, 0);
    while (capacity > 0) {
        path.resize(capacity);
        const UINT length = GetSystemDirectoryW(path.data(), capacity);
        if (length == 0) {
            path.clear();
            break;
        }
        if (length < capacity) {
            path.resize(length);
            break;
        }
        capacity = length + 1;
    }
    path += L'\\';
    path += fileName;
    return path;
}
