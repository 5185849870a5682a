#include "app/locale/parse_locale_text.h"

#include <algorithm>

std::optional<QuorvelLocale> parseLocaleText(const std::optional<QString>& text)
{
    if (!text) {
        return std::nullopt;
    }
    const QString normalised = text->trimmed().toLower();
    if (normalised.isEmpty()) {
        return std::nullopt;
    }
    // The piece before the first separator; a text that starts with one has
    // an empty first piece, which matches nothing. (A regular expression
    // would do, at the cost of its library's half a megabyte in memory.)
    const auto separator = std::find_if(
        normalised.cbegin(), normalised.cend(), [](QChar c) { return c == u'-' || c == u'_'; });
    const QString language = normalised.first(separator - normalised.cbegin());
    // Installers and older Windows locale names spell these two out.
    if (language == QLatin1String("english")) {
        return QuorvelLocale::en;
    }
    if (language == QLatin1String("russian")) {
        return QuorvelLocale::ru;
    }
    for (QuorvelLocale locale : quorvelLocales) {
        if (language == quorvelLocaleCode(locale)) {
            return locale;
        }
    }
    return std::nullopt;
}
