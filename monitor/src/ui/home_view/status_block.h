#pragma once

#include "l10n/app_strings.h"
#include "logic/models/korvane_state.h"

#include <QStringList>

// Which of its blocks the status panel shows for a state: the first that
// applies, in this order.
enum class StatusBlock { error, noAdapter, locationOff, serviceOff, radioOff, connected, notConnected };

StatusBlock statusBlockOf(const KorvaneState& state);

// The texts of that block as the panel shows them, top to bottom, so that a
// state can be checked in words without a window.
QStringList statusBlockLines(const KorvaneState& state, const AppStrings& strings);

// The quality word for a signal percentage; each bound belongs to the upper
// class.
QString qualityText(const AppStrings& strings, qint64 signal);
// A rate with exactly one decimal and a point, whatever the language.
QString rateText(double mbps);
