/*
 * Turns the host's project description into strings the engine owns, so nothing here keeps a
 * pointer into the host's memory. An empty path in the result means that none was given or that it
 * could not be resolved.
 */
#include "engine_project.h"

#include <QDir>

namespace {

QString resolvedPath(const wchar_t* path, const QString& baseDirectory)
{
    if (path == nullptr || *path == L'\0') {
        return {};
    }
    const QString given = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    if (QDir::isRelativePath(given) && baseDirectory.isEmpty()) {
        // Without the executable's folder a relative path has no safe meaning:
        // the working directory is exactly what must not be used.
        return {};
    }
    // With the base /opt/app, data/../lib/app.so becomes /opt/app/lib/app.so; an absolute path
    // ignores the base.
    return QDir::cleanPath(QDir(baseDirectory).absoluteFilePath(given));
}

} // namespace

EngineProject resolveEngineProject(const QuorvelEngineProjectDesc& desc, const QString& baseDirectory)
{
    EngineProject project;
    project.assetsPath = resolvedPath(desc.assetsPath, baseDirectory);
    project.icuDataPath = resolvedPath(desc.icuDataPath, baseDirectory);
    project.appLibraryPath = resolvedPath(desc.appLibraryPath, baseDirectory);
    if (desc.entryName != nullptr) {
        project.entryName = desc.entryName;
    }
    // A null array counts as no arguments, whatever the count says.
    if (desc.entryArguments != nullptr) {
        for (int i = 0; i < desc.entryArgumentCount; ++i) {
            const char* argument = desc.entryArguments[i];
            // A null element becomes an empty string, so the arguments after it keep their
            // positions.
            project.entryArguments.emplace_back(argument != nullptr ? argument : "");
        }
    }
    return project;
}
