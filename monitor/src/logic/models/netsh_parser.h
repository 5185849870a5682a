#pragma once

#include "logic/models/wifi_status.h"

#include <QString>

// Reads the status out of the text that "netsh wlan show interfaces" prints,
// in any display language whose rate unit holds mbps, mbit, мбит or мбіт.
// Values are recognised by their shape (the untranslated SSID and BSSID
// labels, a number before "%", a rate unit before a colon), not by their
// translated labels. Accepts any text and never fails.
WifiStatus parseNetshInterfaces(const QString& report);
