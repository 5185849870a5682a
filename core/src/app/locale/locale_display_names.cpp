/*
 * Supplies the table that turns a language value into the name its own speakers use.
 */
#include "app/locale/locale_display_names.h"

// QMap keeps its keys sorted, so walking the table follows the declaration order of the enum,
// whatever order the entries are written in. A language without an entry yields an empty string
// from value().
const QMap<QuorvelLocale, QString> localeDisplayNames{
    {QuorvelLocale::en, QStringLiteral("English")},
    {QuorvelLocale::ru, QStringLiteral("Русский")},
    {QuorvelLocale::id, QStringLiteral("Bahasa Indonesia")},
    {QuorvelLocale::cs, QStringLiteral("Čeština")},
    {QuorvelLocale::de, QStringLiteral("Deutsch")},
    {QuorvelLocale::es, QStringLiteral("Español")},
    {QuorvelLocale::fr, QStringLiteral("Français")},
    {QuorvelLocale::it, QStringLiteral("Italiano")},
    {QuorvelLocale::nl, QStringLiteral("Nederlands")},
    {QuorvelLocale::pl, QStringLiteral("Polski")},
    {QuorvelLocale::pt, QStringLiteral("Português")},
    {QuorvelLocale::sv, QStringLiteral("Svenska")},
    {QuorvelLocale::tr, QStringLiteral("Türkçe")},
    {QuorvelLocale::zh, QStringLiteral("中文")},
    {QuorvelLocale::ja, QStringLiteral("日本語")},
    {QuorvelLocale::ko, QStringLiteral("한국어")},
};
