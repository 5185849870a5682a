#include "executable_path.h"

#include <QFileInfo>

#if defined(_WIN32)
#include <windows.h>

#include <string>
#endif

QString executablePath()
{
    // Asked of the system rather than of the application object: the engine is
    // created before any application object exists.
#if defined(_WIN32)
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            return QString::fromStdWString(path);
        }
        path.resize(path.size() * 2);
    }
#else
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
#endif
}
