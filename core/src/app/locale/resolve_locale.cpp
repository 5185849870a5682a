/*
 * Tries the language sources by precedence and stops at the first that parses.
 */
#include "app/locale/resolve_locale.h"

#include "app/locale/parse_locale_text.h"

QuorvelLocale resolveLocale(const std::optional<QString>& environment,
    const std::optional<QString>& installer, const std::optional<QString>& stored,
    const std::optional<QString>& system)
{
    // An unreadable source is passed over: environment "xx" with stored "de" gives de.
    for (const auto* source : {&environment, &stored, &installer, &system}) {
        if (const auto locale = parseLocaleText(*source)) {
            return *locale;
        }
    }
    return QuorvelLocale::en;
}
