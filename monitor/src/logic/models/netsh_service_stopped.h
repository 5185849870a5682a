#pragma once

#include <QStringView>

// Whether a report is the system's message that the WLAN AutoConfig service
// is not running ("The Wireless AutoConfig Service (wlansvc) is not
// running."). The message is in the display language; the service's name,
// wlansvc, stands in every language.
bool isServiceStopped(QStringView report);
