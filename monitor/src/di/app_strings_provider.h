#pragma once

#include "app/locale/quorvel_locale.h"
#include "l10n/app_strings.h"
#include "state/provider_container.h"

// The monitor screen's texts in the given language; English for a language
// without texts of its own.
const AppStrings* appStringsFor(QuorvelLocale locale);

// The texts of the current language; a change of language yields the other
// language's object and rebuilds the observers.
extern const Provider<const AppStrings*> appStringsProvider;
