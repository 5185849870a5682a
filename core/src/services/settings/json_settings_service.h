#pragma once

#include "services/settings/settings_service.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

// Keeps the preferences in settings.json in one folder. The file is read
// once, at construction, and served from memory.
//
// Writes run on a thread of their own, one after the other. Other processes
// (a second instance, the user's editor) may change the file meanwhile, so a
// write never puts back this process's whole map: under a lock on the folder
// it reads the file as it is now, applies the keys this process changed and
// has not written yet, and replaces it. Changes made while a write waits for
// the lock go with that write. A settings.json that exists but can never be
// read as settings is set aside under a dated name before the first write
// over it, never lost; one that cannot be read for a reason that may pass is
// never replaced: changes wait in memory and are tried again every second,
// so that they reach the file as soon as it reads again, at the latest with
// the next change or at closing. A settings.json that is a symbolic link is
// written where the link leads, and stays a link; but only a link of this
// user's (see settingsFileTarget), and only while the file it leads to reads
// as settings: anything else there is the user's and is left alone.
class JsonSettingsService final : public SettingsService {
public:
    // How long the store, when it goes, waits for its last changes to reach
    // the disk: closing the program must end within a few seconds, whatever
    // the disk and the folder's other users do.
    static constexpr std::chrono::milliseconds defaultClosingPatience{1500};

    // Creates the folder (with its parents) when missing and loads the file;
    // a missing, unreadable or unavailable file gives empty settings and
    // stays untouched; the error output hears once of one that cannot be
    // used. The folder is a path as the system spells it, byte for byte.
    // Throws std::filesystem::filesystem_error when the folder cannot be
    // made.
    explicit JsonSettingsService(
        const std::filesystem::path& folder, std::chrono::milliseconds closingPatience = defaultClosingPatience);
    // Writes what has not reached the file yet, all in one write, and waits
    // for it up to closingPatience. A write that cannot finish by then is
    // abandoned before it replaces the file; the values that did not reach
    // the file are named on the error output as not saved.
    ~JsonSettingsService() override;

    std::optional<QString> getString(const QString& key) const override;
    // Fails with the file error when the write does not reach settings.json;
    // the new value stays in memory either way, and goes with the next write.
    QFuture<void> setString(const QString& key, const QString& value) override;
    void setStringIfAbsent(const QString& key, const QString& value) override;

    const std::filesystem::path& settingsFile() const { return settingsFile_; }

private:
    // What the writing thread shares with the store; it outlives the store
    // when the thread is held up by the disk at closing.
    class Writer;

    const std::filesystem::path settingsFile_;
    const std::chrono::milliseconds closingPatience_;
    std::shared_ptr<Writer> writer_;
    std::thread writing_;
};
