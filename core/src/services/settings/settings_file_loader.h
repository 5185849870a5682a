#pragma once

// Free of Qt on purpose: the Windows build tests this unit on its own.

#include "services/settings/settings_document.h"
#include "services/settings/settings_file_target.h"

#include <chrono>
#include <filesystem>
#include <stop_token>
#include <system_error>

// A settings file that does not make sense but was written this recently
// may still be in the middle of being written, by a program that writes in
// place (a copy, an editor, a sync client); older, it is what it is. So is
// one stamped in the future (a clock set back, a backup restored): it
// cannot be told apart from a finished one by its age, and taking it for
// one still being written would leave it so until the clock catches up.
inline constexpr std::chrono::seconds unfinishedFileAge{10};
// How far ahead of this clock a file written just now may be stamped: by
// the clock of a file server, or at the coarser step of a file system.
inline constexpr std::chrono::seconds writerClockAhead{2};

// What the settings file holds, as far as it could be told.
struct LoadedSettingsFile {
    enum class Outcome {
        // Nothing at its place.
        missing,
        // Read whole; document holds its members.
        read,
        // Something that never reads as settings: not a JSON object, too
        // deep, too large, no regular file, or a text cut off that has not
        // changed for a while.
        unreadable,
        // Not read for a reason that may pass (error tells which): the
        // system refused to open or read it, or another program was still
        // writing it; or not to be used at all (a SettingsLinkRefusal). What
        // it holds is unknown, or none of the store's business, so it must
        // not be replaced.
        unavailable,
    };

    Outcome outcome = Outcome::missing;
    SettingsDocument document;
    std::error_code error;
};

// The error of a settings file still being written by another program.
std::error_code stillBeingWritten();

// Reads file (see readSettingsFile), and while it is unavailable tries again
// every few milliseconds, for up to patience or until a stop is requested:
// such a file is most often free again, or finished, a moment later.
LoadedSettingsFile loadSettingsFile(
    const std::filesystem::path& file, std::chrono::milliseconds patience, std::stop_token stop = {});

// Reads the settings where target leads, as loadSettingsFile does. A refused
// target is unavailable for its refusal, and so is a file reached through a
// link that does not read as settings (SettingsLinkRefusal::leadsToNoSettings):
// such a file is the user's, never set aside or replaced.
LoadedSettingsFile loadSettingsFile(
    const SettingsFileTarget& target, std::chrono::milliseconds patience, std::stop_token stop = {});
