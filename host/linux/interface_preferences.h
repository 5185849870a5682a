#pragma once

#include <QString>

// The language and the brightness that the program's own window comes up in,
// worked out as the application works them out (the stored preferences, the
// environment, the system), for what the host shows before the application
// exists. The settings file is only read.
struct InterfacePreferences {
    // One of the sixteen two-letter codes.
    QString languageCode;
    bool dark = false;

    static InterfacePreferences current();
};
