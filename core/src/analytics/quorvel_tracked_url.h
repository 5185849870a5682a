#pragma once

#include "app/app_providers/app_spec.h"

#include <QString>

// address with the tracking parameters that name the product (app id), the
// place of the link (medium, e.g. "footer" or "about") and the version:
// ?utm_source=korvane&utm_medium=footer&utm_campaign=v0.1.0, joined with "&"
// instead when address already has a query.
QString quorvelTrackedUrl(const AppSpec& app, const QString& address, const QString& medium);
