#include "app/locale/parse_locale_text.h"

#include <QRegularExpression>

std::optional<QuorvelLocale> parseLocaleText(const std::optional<QString>& text)
{
    if (!text) {
        return std::nullopt;
    }
    const QString normalised = text->trimmed().toLower();
    if (normalised.isEmpty()) {
        return std::nullopt;
    }
    static const QRegularExpression separator(QStringLiteral("[-_]"));
    // A text that starts with a separator has an empty first piece, which matches nothing.
    const QString language = normalised.section(separator, 0, 0);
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
