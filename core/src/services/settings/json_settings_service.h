#pragma once

#include "services/settings/settings_document.h"
#include "services/settings/settings_service.h"

#include <QThreadPool>

#include <filesystem>
#include <mutex>

// Keeps the preferences in settings.json in one folder. The whole file is
// read once, at construction; every setString writes the whole map back.
//
// Writes run on a thread of their own, one after the other in the order they
// were started; each serialises the map as it stands when that write begins,
// so the last write always carries the newest state.
class JsonSettingsService final : public SettingsService {
public:
    // Creates the folder (with its parents) when missing and loads the file;
    // a missing or unusable file gives empty settings and stays untouched.
    // Throws std::filesystem::filesystem_error when the folder cannot be made.
    explicit JsonSettingsService(const QString& folder);
    // Waits for the writes still under way.
    ~JsonSettingsService() override;

    std::optional<QString> getString(const QString& key) const override;
    // Fails with the file error when the write does not reach settings.json;
    // the new value stays in memory either way.
    QFuture<void> setString(const QString& key, const QString& value) override;

    const std::filesystem::path& settingsFile() const { return settingsFile_; }

private:
    void write();

    const std::filesystem::path settingsFile_;
    // Guards values_ between the UI thread and the writing thread.
    mutable std::mutex mutex_;
    SettingsDocument values_;
    // A single thread, so writes never overlap and keep their order.
    QThreadPool writes_;
};
