#include "services/settings/json_settings_service.h"

#include "services/settings/settings_document.h"
#include "services/settings/settings_file_loader.h"
#include "services/settings/settings_file_target.h"
#include "services/settings/settings_file_writer.h"
#include "services/settings/settings_folder_lock.h"
#include "services/settings/unreadable_settings_file.h"

#include <QPromise>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <mutex>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Changes = std::vector<std::pair<std::string, std::string>>;
using Completion = std::shared_ptr<QPromise<void>>;

// How long a write waits for another holder of the folder's lock.
constexpr std::chrono::seconds lockPatience{10};
// How long a read tries again while the file is unavailable.
constexpr std::chrono::seconds readPatience{1};
// How often changes that did not reach the file are tried again: the file
// may read again, the lock come free, the disk have room.
constexpr std::chrono::seconds retryInterval{1};
// How long the store, after asking its writing thread to stop, gives it to
// end: one waiting for the lock or reading again ends within milliseconds.
constexpr std::chrono::milliseconds stopPatience{100};

fs::path settingsFileIn(const fs::path& folder)
{
    fs::create_directories(folder);
    return folder / "settings.json";
}

// Whether changes holds key with value still: not set anew meanwhile.
bool holds(const Changes& changes, const std::string& key, const std::string& value)
{
    return std::find(changes.begin(), changes.end(), std::make_pair(key, value)) != changes.end();
}

std::string listed(const Changes& changes)
{
    std::string list;
    for (const auto& [key, value] : changes) {
        list += (list.empty() ? "" : ", ") + key + " \"" + value + '"';
    }
    return list;
}

} // namespace

class JsonSettingsService::Writer {
public:
    // Where a write stands, which tells what held it up.
    enum class Stage { idle, waitingForTheLock, reading, writing, replacing };

    // unavailable: why the file could not be read at start, which the
    // error output has heard of already.
    Writer(fs::path settingsFile, SettingsDocument values, std::error_code unavailable)
        : settingsFile_(std::move(settingsFile))
        , values_(std::move(values))
        , reported_(unavailable)
        , announcedAtStart_(bool(unavailable))
    {
    }

    std::optional<std::string> text(const std::string& key) const
    {
        const std::lock_guard lock(mutex_);
        return values_.text(key);
    }

    void set(const std::string& key, const std::string& value, Completion completion)
    {
        const std::lock_guard lock(mutex_);
        values_.setText(key, value);
        const auto change = std::find_if(
            unwritten_.begin(), unwritten_.end(), [&](const auto& unwritten) { return unwritten.first == key; });
        if (change == unwritten_.end()) {
            unwritten_.emplace_back(key, value);
        } else {
            change->second = value;
        }
        std::erase_if(absentOnly_, [&](const auto& unwritten) { return unwritten.first == key; });
        waiting_.push_back(std::move(completion));
        wake_.notify_all();
    }

    void setIfAbsent(const std::string& key, const std::string& value)
    {
        const std::lock_guard lock(mutex_);
        if (values_.text(key)) {
            return;
        }
        values_.setText(key, value);
        absentOnly_.emplace_back(key, value);
        wake_.notify_all();
    }

    // The writing thread: one write whenever sets wait for one, and while
    // changes have not reached the file, one every retryInterval; once the
    // store closes, one last write of whatever is not written yet.
    void run()
    {
        std::unique_lock lock(mutex_);
        const auto called = [this] { return !waiting_.empty() || !absentOnly_.empty() || closing_; };
        for (;;) {
            if (unwritten_.empty() && absentOnly_.empty()) {
                wake_.wait(lock, called);
            } else {
                wake_.wait_for(lock, retryInterval, called);
            }
            const bool last = closing_;
            if (stop_.stop_requested() || (last && waiting_.empty() && unwritten_.empty() && absentOnly_.empty())) {
                break;
            }
            lock.unlock();
            write();
            lock.lock();
            if (last) {
                break;
            }
        }
        ended_ = true;
        wake_.notify_all();
    }

    // Asks for the last write and waits for the thread up to patience; true
    // when it has ended. Past that, a write not yet replacing the file is
    // abandoned; the values that did not reach the file are named on the
    // error output.
    bool close(std::chrono::milliseconds patience)
    {
        std::unique_lock lock(mutex_);
        closing_ = true;
        wake_.notify_all();
        if (wake_.wait_for(lock, patience, [this] { return ended_; })) {
            if (!unwritten_.empty()) {
                std::fprintf(stderr, "The settings were not saved before closing, as their last write failed: %s.\n",
                    listed(unwritten_).c_str());
            }
            return true;
        }
        const Stage heldUpIn = stage_;
        stop_.request_stop();
        const bool ended = wake_.wait_for(lock, stopPatience, [this] { return ended_; });
        reportUnsavedAtClosing(heldUpIn, patience);
        // Nobody is to hear of them once the store is gone.
        for (const Completion& completion : std::exchange(waiting_, {})) {
            completion->setException(std::make_exception_ptr(std::runtime_error("the program closed")));
            completion->finish();
        }
        return ended;
    }

private:
    void reportUnsavedAtClosing(Stage heldUpIn, std::chrono::milliseconds patience) const
    {
        const std::string changes = listed(unwritten_);
        if (heldUpIn == Stage::replacing) {
            std::fprintf(stderr,
                "The settings may not have been saved: settings.json was still being replaced when the "
                "program closed, so it holds either its previous contents or these changes: %s.\n",
                changes.c_str());
            return;
        }
        const char* reason = "writing settings.json did not finish within";
        if (heldUpIn == Stage::waitingForTheLock) {
            reason = "another program held the settings folder's lock for";
        } else if (heldUpIn == Stage::reading) {
            reason = "settings.json could not be read within";
        }
        std::fprintf(stderr, "The settings were not saved before closing, because %s %lld ms: %s.\n", reason,
            static_cast<long long>(patience.count()), changes.c_str());
    }

    void enter(Stage stage)
    {
        const std::lock_guard lock(mutex_);
        stage_ = stage;
    }

    void write()
    {
        std::vector<Completion> written;
        bool taken = false;
        try {
            const SettingsFileTarget target = settingsFileTarget(settingsFile_);
            // A file the store must not use is left before its folder is
            // locked: no lock file appears beside someone's .bashrc.
            if (target.refusal || target.throughLink) {
                throwIfUnavailable(loadSettingsFile(target, std::chrono::milliseconds(0)));
            }
            enter(Stage::waitingForTheLock);
            const SettingsFolderLock folderLock(target.path.parent_path(), lockPatience, stop_.get_token());
            // Whatever was set while the lock was awaited goes along.
            Changes changes;
            Changes absentOnly;
            {
                const std::lock_guard lock(mutex_);
                stage_ = Stage::reading;
                changes = unwritten_;
                absentOnly = absentOnly_;
                written = std::exchange(waiting_, {});
                taken = true;
            }
            const LoadedSettingsFile file = loadSettingsFile(target, readPatience, stop_.get_token());
            throwIfUnavailable(file);
            SettingsDocument document = file.outcome == LoadedSettingsFile::Outcome::read ? file.document : copy();
            for (const auto& [key, value] : changes) {
                document.setText(key, value);
            }
            // The file may hold the user's choice that could not be read at
            // start: that outranks what this run worked out.
            for (const auto& [key, value] : absentOnly) {
                if (!document.text(key)) {
                    document.setText(key, value);
                }
            }
            enter(Stage::writing);
            writeSettingsFile(target.path, document.toText(), renameReplacing, [&] {
                beginReplacing();
                if (file.outcome == LoadedSettingsFile::Outcome::unreadable) {
                    setAside(target.path);
                }
            });
            const std::lock_guard lock(mutex_);
            stage_ = Stage::idle;
            // A key set again meanwhile stays for the write that set it.
            std::erase_if(unwritten_, [&](const auto& change) { return holds(changes, change.first, change.second); });
            std::erase_if(
                absentOnly_, [&](const auto& change) { return holds(absentOnly, change.first, change.second); });
            announcedAtStart_ = false;
            if (std::exchange(reported_, {})) {
                std::fprintf(stderr, "settings.json can be used again; the changes made meanwhile are saved.\n");
            }
        } catch (const std::exception& error) {
            const std::lock_guard lock(mutex_);
            stage_ = Stage::idle;
            if (!taken) {
                written = std::exchange(waiting_, {});
            }
            // Once the store has given up on it at closing, it said what was
            // not saved. A failure the error output has heard of is not
            // repeated at each try again; but a new change that fails is
            // named, unless the start already said that changes wait for
            // the file.
            const auto* fileError = dynamic_cast<const fs::filesystem_error*>(&error);
            const std::error_code code = fileError ? fileError->code() : std::error_code();
            const bool newChange = !written.empty() && !announcedAtStart_;
            if (!stop_.stop_requested() && (!code || code != reported_ || newChange)) {
                // The callers may ignore the completion; the error output
                // still hears of the failure. Standard error, not the
                // toolkit's warnings: on Windows those go only to a debugger.
                std::fprintf(stderr, "Writing the settings failed: %s\n", error.what());
                reported_ = code ? code : std::make_error_code(std::errc::io_error);
            }
            for (const Completion& completion : written) {
                completion->setException(std::current_exception());
            }
        }
        for (const Completion& completion : written) {
            completion->finish();
        }
    }

    SettingsDocument copy() const
    {
        const std::lock_guard lock(mutex_);
        return values_;
    }

    // The point of no return: a store that has given up on this write at
    // closing has said so, and the file must then stay as it is.
    void beginReplacing()
    {
        const std::lock_guard lock(mutex_);
        if (stop_.stop_requested()) {
            throw fs::filesystem_error("the program closed before settings.json was replaced", settingsFile_,
                std::make_error_code(std::errc::operation_canceled));
        }
        stage_ = Stage::replacing;
    }

    // Fails the write, leaving the file as it is, when it cannot be used.
    void throwIfUnavailable(const LoadedSettingsFile& file) const
    {
        if (file.outcome == LoadedSettingsFile::Outcome::unavailable) {
            throw fs::filesystem_error("settings.json cannot be used, and is left as it is", settingsFile_, file.error);
        }
    }

    static void setAside(const fs::path& target)
    {
        const fs::path aside = setUnreadableFileAside(target);
        // Its name is plain ASCII, whatever the folder's.
        std::fprintf(stderr, "settings.json could not be read and was set aside as %s in the same folder.\n",
            aside.filename().string().c_str());
    }

    const fs::path settingsFile_;
    // Guards everything below between the store's thread and the writing
    // thread.
    mutable std::mutex mutex_;
    // The thread: sets to write, or closing. The store: the thread ended.
    std::condition_variable wake_;
    SettingsDocument values_;
    // The keys set since the last write that reached the file, in the order
    // they were first set, with their newest values.
    Changes unwritten_;
    // Values worked out rather than chosen, not written yet: each goes in
    // only where the file holds nothing under its key.
    Changes absentOnly_;
    // The completions of the sets no write has taken up yet.
    std::vector<Completion> waiting_;
    Stage stage_ = Stage::idle;
    // The failure the error output heard of last, while changes wait to be
    // written; nothing once they are.
    std::error_code reported_;
    // The file could not be used at start, and the error output heard that
    // changes wait for it; until a write reaches it.
    bool announcedAtStart_ = false;
    bool closing_ = false;
    bool ended_ = false;
    std::stop_source stop_;
};

JsonSettingsService::JsonSettingsService(const fs::path& folder, std::chrono::milliseconds closingPatience)
    : settingsFile_(settingsFileIn(folder))
    , closingPatience_(closingPatience)
{
    const LoadedSettingsFile file = loadSettingsFile(settingsFileTarget(settingsFile_), readPatience);
    if (file.outcome == LoadedSettingsFile::Outcome::unavailable) {
        // The store stays: what is changed meanwhile reaches the file once
        // it can be used again.
        std::fprintf(stderr,
            "settings.json cannot be used (%s); the settings start from their defaults, and changes are "
            "written to it once it can be.\n",
            file.error.message().c_str());
    }
    writer_ = std::make_shared<Writer>(settingsFile_, file.document, file.error);
    writing_ = std::thread([writer = writer_] { writer->run(); });
}

JsonSettingsService::~JsonSettingsService()
{
    if (writer_->close(closingPatience_)) {
        writing_.join();
    } else {
        // Held up by the disk: it ends by itself, and leaves the file as it
        // was unless it had begun replacing it.
        writing_.detach();
    }
}

std::optional<QString> JsonSettingsService::getString(const QString& key) const
{
    const std::optional<std::string> text = writer_->text(key.toStdString());
    if (!text) {
        return std::nullopt;
    }
    return QString::fromStdString(*text);
}

QFuture<void> JsonSettingsService::setString(const QString& key, const QString& value)
{
    auto completion = std::make_shared<QPromise<void>>();
    QFuture<void> future = completion->future();
    completion->start();
    writer_->set(key.toStdString(), value.toStdString(), std::move(completion));
    return future;
}

void JsonSettingsService::setStringIfAbsent(const QString& key, const QString& value)
{
    writer_->setIfAbsent(key.toStdString(), value.toStdString());
}
