#pragma once

#include <windows.h>

#include <bit>

// A library of the system folder, loaded by name for the lifetime of the
// object. Only the system folder is searched, never the application folder or
// the working directory.
class SystemLibrary {
public:
    explicit SystemLibrary(const wchar_t* fileName);
    ~SystemLibrary();
    SystemLibrary(const SystemLibrary&) = delete;
    SystemLibrary& operator=(const SystemLibrary&) = delete;

    explicit operator bool() const { return module_ != nullptr; }

    // The export as a function of the given type; null when the library did
    // not load or has no such export.
    template <typename Function> Function function(const char* name) const
    {
        if (module_ == nullptr)
            return nullptr;
        return std::bit_cast<Function>(GetProcAddress(module_, name));
    }

private:
    HMODULE module_;
};
