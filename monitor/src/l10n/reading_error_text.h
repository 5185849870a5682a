#pragma once

#include "l10n/app_strings.h"
#include "logic/models/reading_error.h"

#include <QString>

// The sentence the panel shows for a failed reading, in the language of
// strings.
QString readingErrorText(const AppStrings& strings, const ReadingError& error);
