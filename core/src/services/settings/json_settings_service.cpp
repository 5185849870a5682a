#include "services/settings/json_settings_service.h"

#include "services/settings/settings_file_writer.h"

#include <QPromise>

#include <cstdio>
#include <fstream>
#include <ios>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

fs::path settingsFileIn(const QString& folder)
{
    const fs::path path(folder.toStdU16String());
    fs::create_directories(path);
    return path / "settings.json";
}

// Anything but a readable, well-formed JSON object counts as no settings.
SettingsDocument load(const fs::path& file)
{
    // A file that cannot be opened reads as no text, which does not parse.
    std::string text;
    try {
        std::ifstream stream(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        return {};
    }
    return SettingsDocument::fromText(text);
}

} // namespace

JsonSettingsService::JsonSettingsService(const QString& folder)
    : settingsFile_(settingsFileIn(folder))
    , values_(load(settingsFile_))
{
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
        values_.setText(key.toStdString(), value.toStdString());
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
    std::string text;
    {
        const std::lock_guard lock(mutex_);
        text = values_.toText();
    }
    writeSettingsFile(settingsFile_, text);
}
