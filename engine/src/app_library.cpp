/*
 * Loads the application's library, finds its entry and runs it. The constructor does not throw on
 * a bad path, a failed load or a missing symbol: it fills errorText_ and leaves entry_ null. run()
 * calls entry_ without testing it, so isLoaded() has to be true first.
 */
#include "app_library.h"

#include <QDir>

#include <cstdio>
#include <exception>

AppLibrary::AppLibrary(const QString& path, const std::string& entryName)
{
    if (path.isEmpty() || QDir::isRelativePath(path)) {
        errorText_ = QStringLiteral("The application library has no absolute path: ") + path;
        return;
    }
    library_.setFileName(path);
    if (!library_.load()) {
        errorText_ = library_.errorString();
        return;
    }
    const std::string symbol = entryName.empty() ? std::string(QUORVEL_APP_DEFAULT_ENTRY) : entryName;
    entry_ = reinterpret_cast<QuorvelAppEntry>(library_.resolve(symbol.c_str()));
    if (entry_ == nullptr) {
        errorText_ = QStringLiteral("%1 has no entry %2").arg(path, QString::fromStdString(symbol));
    }
}

void AppLibrary::run(const std::vector<std::string>& arguments) const
{
    std::vector<const char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    // The closing null is not counted, as with main(): two arguments give argc 2 and three
    // pointers.
    argv.push_back(nullptr);
    // A std::exception ends here as a line on stderr, so the caller sees a normal return.
    try {
        const int result = entry_(static_cast<int>(arguments.size()), argv.data());
        if (result != 0) {
            std::fprintf(stderr, "The application's entry point returned %d.\n", result);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The application's entry point failed: %s\n", error.what());
    }
}
