#pragma once

#include "app/locale/quorvel_locale.h"

#include <QMap>
#include <QString>

// Each language's name written in that language, as the language menu shows it.
extern const QMap<QuorvelLocale, QString> localeDisplayNames;
