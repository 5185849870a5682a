#pragma once

#include "app/app_providers/app_spec.h"

#include <QString>

// The maker's feedback page for a language, given by its two-letter code:
// the site address, then "/<code>/feedback/", or just "/feedback/" for
// English ("en"). Carries no tracking parameters.
QString quorvelFeedbackUrl(const AppSpec& app, const QString& languageCode);
