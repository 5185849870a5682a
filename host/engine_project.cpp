/*
 * Appends fixed names to the folder for the three paths; other members keep their defaults.
 */
#include "engine_project.h"

EngineProject engineProjectFor(std::wstring_view folder)
{
    const std::wstring base(folder);
    EngineProject project;
    project.assetsPath = base + L"\\assets";
    project.icuDataPath = base + L"\\icudtl.dat";
    project.appLibraryPath = base + L"\\app.so";
    return project;
}
