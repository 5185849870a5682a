#pragma once

#include "support/system_program.h"

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

// Sets an environment variable for the lifetime of the object (inherited by
// programs started meanwhile) and removes it afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment(const wchar_t* name, const std::wstring& value)
        : name_(name)
    {
        SetEnvironmentVariableW(name, value.c_str());
    }
    ~ScopedEnvironment() { SetEnvironmentVariableW(name_, nullptr); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const wchar_t* name_;
};

// The record of the test engine's calls: a fresh file per test.
class EngineLog {
public:
    explicit EngineLog(const wchar_t* name)
        : path_(freshTemporaryFolder(L"korvane-engine-log") + L"\\" + name + L".log")
        , variable_(L"KORVANE_TEST_ENGINE_LOG", path_)
    {
        DeleteFileW(path_.c_str());
    }

    std::vector<std::string> lines() const
    {
        std::vector<std::string> result;
        std::ifstream in{std::filesystem::path(path_)};
        for (std::string line; std::getline(in, line);)
            result.push_back(line);
        return result;
    }

    int count(const std::string& line) const
    {
        const auto all = lines();
        return static_cast<int>(std::count(all.begin(), all.end(), line));
    }

    // The position of the first line starting with prefix, if any.
    std::optional<size_t> find(const std::string& prefix) const
    {
        const auto all = lines();
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i].starts_with(prefix))
                return i;
        }
        return std::nullopt;
    }

    const std::wstring& path() const { return path_; }

private:
    std::wstring path_;
    ScopedEnvironment variable_;
};

// Serves this thread's messages until the condition holds or the time is up.
template <typename Condition> bool pumpUntil(Condition condition, DWORD timeoutMs)
{
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    while (!condition()) {
        if (GetTickCount64() >= end)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return true;
}

inline void pumpFor(DWORD ms)
{
    pumpUntil([] { return false; }, ms);
}
