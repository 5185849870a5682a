/*
 * Maps the interface language to its one shared text object and offers the current one to
 * observers. The provider watches the language and passes its value to the lookup, so both routes
 * give the same object for the same language.
 */
#include "di/app_strings_provider.h"

#include "app/locale/quorvel_locale_controller.h"
#include "l10n/app_strings_cs.h"
#include "l10n/app_strings_de.h"
#include "l10n/app_strings_en.h"
#include "l10n/app_strings_es.h"
#include "l10n/app_strings_fr.h"
#include "l10n/app_strings_id.h"
#include "l10n/app_strings_it.h"
#include "l10n/app_strings_ja.h"
#include "l10n/app_strings_ko.h"
#include "l10n/app_strings_nl.h"
#include "l10n/app_strings_pl.h"
#include "l10n/app_strings_pt.h"
#include "l10n/app_strings_ru.h"
#include "l10n/app_strings_sv.h"
#include "l10n/app_strings_tr.h"
#include "l10n/app_strings_zh.h"

#include <map>

// The pointer refers to a function-level static: it stays valid for the rest of the run, the
// caller must not delete it, and repeated calls with one language return the same address.
const AppStrings* appStringsFor(QuorvelLocale locale)
{
    // Made on first use, so that no reader can see one before it exists.
    static const AppStringsEn en;
    static const AppStringsRu ru;
    static const AppStringsId id;
    static const AppStringsCs cs;
    static const AppStringsDe de;
    static const AppStringsEs es;
    static const AppStringsFr fr;
    static const AppStringsIt it;
    static const AppStringsNl nl;
    static const AppStringsPl pl;
    static const AppStringsPt pt;
    static const AppStringsSv sv;
    static const AppStringsTr tr;
    static const AppStringsZh zh;
    static const AppStringsJa ja;
    static const AppStringsKo ko;
    // Declared after the objects it points to. A new language needs both an object above and an
    // entry here; without the entry its readers get English.
    static const std::map<QuorvelLocale, const AppStrings*> byLocale{
        {QuorvelLocale::en, &en},
        {QuorvelLocale::ru, &ru},
        {QuorvelLocale::id, &id},
        {QuorvelLocale::cs, &cs},
        {QuorvelLocale::de, &de},
        {QuorvelLocale::es, &es},
        {QuorvelLocale::fr, &fr},
        {QuorvelLocale::it, &it},
        {QuorvelLocale::nl, &nl},
        {QuorvelLocale::pl, &pl},
        {QuorvelLocale::pt, &pt},
        {QuorvelLocale::sv, &sv},
        {QuorvelLocale::tr, &tr},
        {QuorvelLocale::zh, &zh},
        {QuorvelLocale::ja, &ja},
        {QuorvelLocale::ko, &ko},
    };
    const auto found = byLocale.find(locale);
    return found == byLocale.end() ? &en : found->second;
}

// Using watch ties the result to the language: when that changes, the lookup runs again.
const Provider<const AppStrings*> appStringsProvider(
    "appStringsProvider", [](Ref& ref) { return appStringsFor(ref.watch(quorvelLocaleProvider)); });
