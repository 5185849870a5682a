#pragma once

#include <string>

// The two-letter code of the language the program's window comes up in,
// worked out as the application works it out, for what the host shows before
// the application exists: QUORVEL_LOCALE, else the "locale" stored in
// settings.json, else (only when nothing is stored) the installer's language,
// else the user's locale, else English. The settings file is only read.
std::string InterfaceLanguageCode();
