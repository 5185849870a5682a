#pragma once

#include <QFuture>
#include <QString>

#include <optional>

// The user's preferences as a key-value store. Reads are served from memory;
// a write changes memory at once and reports through its completion when the
// value is on disk (or why it could not get there).
class SettingsService {
public:
    SettingsService() = default;
    SettingsService(const SettingsService&) = delete;
    SettingsService& operator=(const SettingsService&) = delete;
    virtual ~SettingsService() = default;

    // The text stored under key; nothing when the key is missing or holds
    // something other than a text.
    virtual std::optional<QString> getString(const QString& key) const = 0;

    // The new value is visible to getString before this returns. The
    // completion may be waited for or ignored.
    virtual QFuture<void> setString(const QString& key, const QString& value) = 0;

    // Stores a value worked out rather than chosen (the language found at the
    // first start): it goes in only where the settings hold nothing under
    // key, also when a file that could not be read yet turns out to hold
    // the user's own choice. Not waited for: if it is not stored, the next
    // start works it out again.
    virtual void setStringIfAbsent(const QString& key, const QString& value)
    {
        if (!getString(key)) {
            setString(key, value);
        }
    }
};
