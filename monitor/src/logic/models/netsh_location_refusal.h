#pragma once

#include <QStringView>

// Whether a report is the system's refusal to show the Wi-Fi details while
// location access is off (Windows 11 24H2 and later). The message is in the
// display language; what every language keeps is the address of the settings
// page, ms-settings:privacy-location (in a console also inside a hyperlink's
// escape sequence), and the line of WlanQueryInterface's error 5; both count
// only in the system's own lines, never in a name.
bool isLocationRefusal(QStringView report);

// The Location page of the Settings app, which the refusal names.
inline constexpr QStringView locationSettingsAddress = u"ms-settings:privacy-location";
