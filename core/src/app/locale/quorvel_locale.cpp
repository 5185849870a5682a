/*
 * Turns a language value into its code, using the value as an index into a parallel table.
 */
#include "app/locale/quorvel_locale.h"

#include <cstddef>

namespace {

// Must keep the enum's order: ja has value 14 and picks "ja".
constexpr std::array<const char*, quorvelLocales.size()> codes{
    "en",
    "ru",
    "id",
    "cs",
    "de",
    "es",
    "fr",
    "it",
    "nl",
    "pl",
    "pt",
    "sv",
    "tr",
    "zh",
    "ja",
    "ko",
};

} // namespace

QString quorvelLocaleCode(QuorvelLocale locale)
{
    return QString::fromLatin1(codes.at(static_cast<std::size_t>(locale)));
}
