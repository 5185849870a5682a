#pragma once

#include "quorvel_engine.h"

#include <QString>

#include <string>
#include <vector>

// What the engine keeps of the host's project: absolute paths and its own
// copies of the entry's name and arguments.
struct EngineProject {
    QString assetsPath;
    QString icuDataPath;
    QString appLibraryPath;
    std::string entryName;
    std::vector<std::string> entryArguments;
};

// Relative paths are taken against baseDirectory; absolute ones stay as given.
EngineProject resolveEngineProject(const QuorvelEngineProjectDesc& desc, const QString& baseDirectory);
