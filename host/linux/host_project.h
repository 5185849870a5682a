#pragma once

#include "quorvel_engine.h"

#include <string>
#include <vector>

// What the host hands to the engine: the paths of the folder "data", relative
// as composed (the engine resolves them against the executable's folder), and
// the command-line arguments for the application's entry.
class HostProject {
public:
    HostProject(const std::wstring& folder, std::vector<std::string> entryArguments);

    // Valid as long as this project is.
    QuorvelEngineProjectDesc desc() const;

private:
    std::wstring assetsPath_;
    std::wstring icuDataPath_;
    std::wstring appLibraryPath_;
    std::vector<std::string> entryArguments_;
    std::vector<const char*> entryArgumentPointers_;
};
