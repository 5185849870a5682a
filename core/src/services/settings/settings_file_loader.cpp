/*
 * Turns the settings file's bytes into one of four outcomes and decides which are worth another
 * try. A single attempt reads, parses and classifies; the path overload repeats it while the
 * outcome is unavailable, and the target overload adds the rules for links around that loop.
 * Attempts share no state, so the result returned describes the latest one alone.
 */
#include "services/settings/settings_file_loader.h"

#include "services/settings/settings_file_reader.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Writers in place take milliseconds for a file this small.
constexpr std::chrono::milliseconds retryInterval{25};

class SettingsFileErrors final : public std::error_category {
public:
    const char* name() const noexcept override { return "settings file"; }
    std::string message(int) const override { return "another program is still writing it"; }
};

bool writtenLately(const fs::path& file)
{
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(file, error);
    // What cannot be looked at cannot be told old either.
    const auto now = fs::file_time_type::clock::now();
    // With a 10 s age and 2 s of clock lead, a stamp 3 s old or 1 s ahead counts as late, one 12 s
    // old or 3 s ahead does not.
    return error || (written > now - unfinishedFileAge && written <= now + writerClockAhead);
}

// The file as it stands now; unavailable with its error where trying again
// may tell more.
LoadedSettingsFile loadOnce(const fs::path& file)
{
    LoadedSettingsFile loaded;
    const SettingsFileBytes found = readSettingsFile(file);
    if (!found.exists) {
        return loaded;
    }
    if (found.error) {
        loaded.outcome = LoadedSettingsFile::Outcome::unavailable;
        loaded.error = found.error;
        return loaded;
    }
    // Bytes can be absent without an error; such a file falls through to unreadable and is not
    // retried.
    std::optional<SettingsDocument> document
        = found.bytes ? SettingsDocument::fromText(*found.bytes) : std::optional<SettingsDocument>();
    if (document) {
        loaded.outcome = LoadedSettingsFile::Outcome::read;
        loaded.document = std::move(*document);
    } else if (found.bytes && SettingsDocument::looksUnfinished(*found.bytes) && writtenLately(file)) {
        loaded.outcome = LoadedSettingsFile::Outcome::unavailable;
        loaded.error = stillBeingWritten();
    } else {
        loaded.outcome = LoadedSettingsFile::Outcome::unreadable;
    }
    return loaded;
}

} // namespace

std::error_code stillBeingWritten()
{
    // An error_code keeps a pointer to its category and compares by its address, so there must be
    // one instance that outlives every code.
    static const SettingsFileErrors category;
    // Any nonzero value will do: zero would make the code test as no error.
    return std::error_code(1, category);
}

LoadedSettingsFile loadSettingsFile(const fs::path& file, std::chrono::milliseconds patience, std::stop_token stop)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::mutex mutex;
    std::condition_variable_any stopped;
    for (;;) {
        LoadedSettingsFile loaded = loadOnce(file);
        // Checked after the attempt, so even zero patience reads once. With 60 ms, reads start
        // near 0, 25, 50 and 75 ms, the last one past the deadline.
        if (loaded.outcome != LoadedSettingsFile::Outcome::unavailable
            || std::chrono::steady_clock::now() >= deadline) {
            return loaded;
        }
        std::unique_lock lock(mutex);
        // The mutex guards nothing; the wait only needs a lock. The constant false predicate keeps
        // a spurious wake-up from cutting the pause short, while a stop request ends it at once.
        stopped.wait_for(lock, stop, retryInterval, [] { return false; });
        if (stop.stop_requested()) {
            return loaded;
        }
    }
}

LoadedSettingsFile loadSettingsFile(
    const SettingsFileTarget& target, std::chrono::milliseconds patience, std::stop_token stop)
{
    LoadedSettingsFile loaded;
    if (target.refusal) {
        loaded.outcome = LoadedSettingsFile::Outcome::unavailable;
        loaded.error = target.refusal;
        return loaded;
    }
    loaded = loadSettingsFile(target.path, patience, std::move(stop));
    // Converted only after the retry loop has returned, so a link to something unreadable does not
    // use up the patience.
    if (target.throughLink && loaded.outcome == LoadedSettingsFile::Outcome::unreadable) {
        loaded.outcome = LoadedSettingsFile::Outcome::unavailable;
        loaded.error = SettingsLinkRefusal::leadsToNoSettings;
    }
    return loaded;
}
