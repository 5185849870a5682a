#include "services/settings/json_settings_service.h"

#include "services/settings/settings_file_reader.h"
#include "services/settings/settings_file_writer.h"
#include "services/settings/settings_folder_lock.h"
#include "services/settings/unreadable_settings_file.h"

#include <QPromise>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

fs::path settingsFileIn(const fs::path& folder)
{
    fs::create_directories(folder);
    return folder / "settings.json";
}

// Whether changes holds key with value still: not set anew meanwhile.
bool holds(const std::vector<std::pair<std::string, std::string>>& changes, const std::string& key,
    const std::string& value)
{
    return std::find(changes.begin(), changes.end(), std::make_pair(key, value)) != changes.end();
}

} // namespace

JsonSettingsService::JsonSettingsService(const fs::path& folder)
    : settingsFile_(settingsFileIn(folder))
{
    const SettingsFileBytes file = readSettingsFile(settingsFile_);
    if (file.bytes) {
        values_ = SettingsDocument::fromText(*file.bytes).value_or(SettingsDocument());
    }
    writes_.setMaxThreadCount(1);
}

JsonSettingsService::~JsonSettingsService()
{
    writes_.waitForDone();
}

std::optional<QString> JsonSettingsService::getString(const QString& key) const
{
    const std::lock_guard lock(mutex_);
    const std::optional<std::string> text = values_.text(key.toStdString());
    if (!text) {
        return std::nullopt;
    }
    return QString::fromStdString(*text);
}

QFuture<void> JsonSettingsService::setString(const QString& key, const QString& value)
{
    {
        const std::lock_guard lock(mutex_);
        const std::string keyText = key.toStdString();
        const std::string valueText = value.toStdString();
        values_.setText(keyText, valueText);
        const auto change = std::find_if(unwritten_.begin(), unwritten_.end(),
            [&](const auto& unwritten) { return unwritten.first == keyText; });
        if (change == unwritten_.end()) {
            unwritten_.emplace_back(keyText, valueText);
        } else {
            change->second = valueText;
        }
    }
    // QThreadPool takes copyable jobs only, hence the shared promise.
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> completion = promise->future();
    promise->start();
    writes_.start([this, promise] {
        try {
            write();
        } catch (const std::exception& error) {
            // The callers may ignore the completion; the error output still
            // hears of the failure, once. Standard error, not the toolkit's
            // warnings: on Windows those go only to a debugger.
            std::fprintf(stderr, "Writing the settings failed: %s\n", error.what());
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return completion;
}

void JsonSettingsService::write()
{
    Changes changes;
    {
        const std::lock_guard lock(mutex_);
        changes = unwritten_;
    }
    {
        const SettingsFolderLock folderLock(settingsFile_.parent_path());
        writeSettingsFile(settingsFile_, currentDocumentWith(changes).toText());
    }
    // A key set again meanwhile stays for the write that set it.
    const std::lock_guard lock(mutex_);
    unwritten_.erase(std::remove_if(unwritten_.begin(), unwritten_.end(),
                         [&](const auto& change) { return holds(changes, change.first, change.second); }),
        unwritten_.end());
}

SettingsDocument JsonSettingsService::currentDocumentWith(const Changes& changes)
{
    const SettingsFileBytes file = readSettingsFile(settingsFile_);
    std::optional<SettingsDocument> document
        = file.bytes ? SettingsDocument::fromText(*file.bytes) : std::optional<SettingsDocument>();
    if (file.exists && !document) {
        const fs::path aside = setUnreadableFileAside(settingsFile_);
        // Its name is plain ASCII, whatever the folder's.
        std::fprintf(stderr, "settings.json could not be read; it is kept beside it as %s.\n",
            aside.filename().string().c_str());
    }
    if (!document) {
        const std::lock_guard lock(mutex_);
        document = values_;
    }
    for (const auto& [key, value] : changes) {
        document->setText(key, value);
    }
    return std::move(*document);
}
