#pragma once

#include "quorvel_engine_app.h"

#include <QLibrary>
#include <QString>

#include <string>
#include <vector>

// The application library and its entry. The library stays loaded until the
// process ends: objects of it may still be queued for deletion or hold
// callbacks when the engine goes, and unmapping it would leave them pointing
// at freed code.
class AppLibrary {
public:
    // path must be absolute. An empty entry name means the default entry.
    AppLibrary(const QString& path, const std::string& entryName);

    bool isLoaded() const { return entry_ != nullptr; }
    const QString& errorText() const { return errorText_; }

    // Runs the entry with the arguments (UTF-8, without a program name).
    void run(const std::vector<std::string>& arguments) const;

private:
    QLibrary library_;
    QuorvelAppEntry entry_ = nullptr;
    QString errorText_;
};
