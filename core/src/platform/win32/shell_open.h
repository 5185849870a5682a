#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct ShellOpenResult {
    bool ok;
    std::string errorMessage;
};

// Asks Windows to open the address with its default handler (a web address in
// the default browser). errorMessage is UTF-8 and empty on success.
ShellOpenResult shellOpen(std::wstring_view address);

// The outcome of a ShellExecuteW result for the address: values above 32 mean
// success; anything else carries the exact failure message.
ShellOpenResult shellOpenResultFor(std::wstring_view address, std::intptr_t result);
