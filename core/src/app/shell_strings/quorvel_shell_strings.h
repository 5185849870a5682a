#pragma once

#include "app/locale/quorvel_locale.h"

#include <QString>

// The frame's own texts in one interface language.
struct QuorvelShellStrings {
    // Each theme tooltip names the mode the button switches to next:
    // light -> dark -> system -> light.
    QString switchToDark;
    QString switchToSystem;
    QString switchToLight;
    QString interfaceLanguage;
    QString about;
    QString aboutBody;
    QString tagline;
    // Names the maker's site host; where it stands differs by language.
    QString feedback;

    friend bool operator==(const QuorvelShellStrings&, const QuorvelShellStrings&) = default;
};

// The constant record of the language, the English one for a language
// without its own. The record lives for the whole run.
const QuorvelShellStrings& quorvelShellStringsFor(QuorvelLocale locale);
