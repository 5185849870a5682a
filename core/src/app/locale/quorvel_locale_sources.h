#pragma once

#include <QString>

#include <functional>
#include <optional>

// Where the language controller's start-up inputs come from, other than the
// settings store. The real sources read the process and the operating
// system; tests hand in their own.
struct QuorvelLocaleSources {
    // QUORVEL_LOCALE; an unset variable is nothing, a set but empty one is "".
    std::function<std::optional<QString>()> environment;
    std::function<std::optional<QString>()> installerLanguage;
    // The user's locale name as the operating system reports it, e.g. "de_DE".
    std::function<std::optional<QString>()> systemLocaleName;

    static QuorvelLocaleSources system();
};
