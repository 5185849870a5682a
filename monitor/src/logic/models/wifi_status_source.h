#pragma once

#include "logic/models/wifi_status.h"

#include <QFuture>
#include <QString>

// A source that reads the Wi-Fi state itself, so there is no report text to
// parse: the monitor asks it in place of the report program when it has one.
class WifiStatusSource {
public:
    WifiStatusSource() = default;
    WifiStatusSource(const WifiStatusSource&) = delete;
    WifiStatusSource& operator=(const WifiStatusSource&) = delete;
    virtual ~WifiStatusSource() = default;

    // The current status. A failure is a ReadingFailure, which the panel
    // words in the interface language; any other exception counts as unknown.
    virtual QFuture<WifiStatus> status() = 0;

    // What the info box names as the means of reading, where the report
    // program's texts say "netsh".
    virtual QString name() const = 0;
};
