/*
 * Keeps the paths and arguments as owned strings and gives the engine a struct of raw pointers
 * into them.
 */
#include "host_project.h"

HostProject::HostProject(const std::wstring& folder, std::vector<std::string> entryArguments)
    : assetsPath_(folder + L"/assets")
    , icuDataPath_(folder + L"/icudtl.dat")
    , appLibraryPath_(folder + L"/app.so")
    , entryArguments_(std::move(entryArguments))
{
    // Walks the member, since the parameter has been moved from; the pointers hold because the
    // vector is not changed afterwards.
    for (const std::string& argument : entryArguments_) {
        entryArgumentPointers_.push_back(argument.c_str());
    }
}

QuorvelEngineProjectDesc HostProject::desc() const
{
    QuorvelEngineProjectDesc desc{};
    desc.assetsPath = assetsPath_.c_str();
    desc.icuDataPath = icuDataPath_.c_str();
    desc.appLibraryPath = appLibraryPath_.c_str();
    desc.entryName = "";
    desc.entryArgumentCount = static_cast<int>(entryArguments_.size());
    desc.entryArguments = entryArguments_.empty() ? nullptr : entryArgumentPointers_.data();
    desc.settingA = 0;
    desc.settingB = 0;
    return desc;
}
