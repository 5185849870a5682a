#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the host hands to the UI engine: where its assets, the ICU data and the
// application library are, and the arguments for the application's entry.
// Paths stay relative as composed; the engine resolves them against the
// executable's folder.
struct EngineProject {
    std::wstring assetsPath;
    std::wstring icuDataPath;
    std::wstring appLibraryPath;
    std::string entryName;
    std::vector<std::string> entryArguments;
    int32_t settingA = 0;
    int32_t settingB = 0;
};

// The project for the given data folder (e.g. "data"), with no arguments.
EngineProject engineProjectFor(std::wstring_view folder);
