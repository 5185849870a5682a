#pragma once

#include "services/settings/settings_document.h"
#include "services/settings/settings_service.h"

#include <QThreadPool>

#include <filesystem>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// Keeps the preferences in settings.json in one folder. The file is read
// once, at construction, and served from memory.
//
// Writes run on a thread of their own, one after the other in the order they
// were started. Other processes (a second instance, the user's editor) may
// change the file meanwhile, so a write never puts back this process's whole
// map: under a lock on the folder it reads the file as it is now, applies the
// keys this process changed since its last completed write, and replaces it.
// A settings.json that exists but cannot be read is set aside under a dated
// name before the first write over it, never lost.
class JsonSettingsService final : public SettingsService {
public:
    // Creates the folder (with its parents) when missing and loads the file;
    // a missing or unreadable file gives empty settings and stays untouched.
    // The folder is a path as the system spells it, byte for byte.
    // Throws std::filesystem::filesystem_error when the folder cannot be made.
    explicit JsonSettingsService(const std::filesystem::path& folder);
    // Waits for the writes still under way.
    ~JsonSettingsService() override;

    std::optional<QString> getString(const QString& key) const override;
    // Fails with the file error when the write does not reach settings.json;
    // the new value stays in memory either way, and goes with the next write.
    QFuture<void> setString(const QString& key, const QString& value) override;

    const std::filesystem::path& settingsFile() const { return settingsFile_; }

private:
    using Changes = std::vector<std::pair<std::string, std::string>>;

    void write();
    // The file as it is now, with changes applied; what this process knows
    // when the file is missing or unreadable, which is then set aside.
    SettingsDocument currentDocumentWith(const Changes& changes);

    const std::filesystem::path settingsFile_;
    // Guards values_ and unwritten_ between the UI thread and the writing
    // thread.
    mutable std::mutex mutex_;
    SettingsDocument values_;
    // The keys set since the last write that reached the file, in the order
    // they were first set, with their newest values.
    Changes unwritten_;
    // A single thread, so writes never overlap and keep their order.
    QThreadPool writes_;
};
