#pragma once

#include <QString>

#include <array>

// The interface languages. The declaration order is the order in which every
// list of languages is walked (the language menu, the locales handed to the
// toolkit, the parser's search); each value is named by its language code.
enum class QuorvelLocale { en, ru, id, cs, de, es, fr, it, nl, pl, pt, sv, tr, zh, ja, ko };

inline constexpr std::array<QuorvelLocale, 16> quorvelLocales{
    QuorvelLocale::en,
    QuorvelLocale::ru,
    QuorvelLocale::id,
    QuorvelLocale::cs,
    QuorvelLocale::de,
    QuorvelLocale::es,
    QuorvelLocale::fr,
    QuorvelLocale::it,
    QuorvelLocale::nl,
    QuorvelLocale::pl,
    QuorvelLocale::pt,
    QuorvelLocale::sv,
    QuorvelLocale::tr,
    QuorvelLocale::zh,
    QuorvelLocale::ja,
    QuorvelLocale::ko,
};

// The two-letter lower-case code, as stored under "locale" and put into links.
QString quorvelLocaleCode(QuorvelLocale locale);
