#pragma once

#include <QString>

// Every text of the monitor screen in one interface language. One constant
// object per language lives for the whole run and is shared by all readers.
class AppStrings {
public:
    AppStrings() = default;
    AppStrings(const AppStrings&) = delete;
    AppStrings& operator=(const AppStrings&) = delete;
    virtual ~AppStrings() = default;

    virtual QString statusHeader() const = 0;
    virtual QString networkLabel() const = 0;
    // Shown as label, ": " and the access point's address.
    virtual QString bssidLabel() const = 0;
    virtual QString signalLabel() const = 0;
    virtual QString qualityExcellent() const = 0;
    virtual QString qualityGood() const = 0;
    virtual QString qualityFair() const = 0;
    virtual QString qualityPoor() const = 0;
    // The rate comes formatted by the caller and is put in unchanged, between
    // the language's prefix and its unit.
    virtual QString rxLine(const QString& value) const = 0;
    virtual QString txLine(const QString& value) const = 0;
    // Follows the signal level in dBm; starts with its own space.
    virtual QString levelUnit() const = 0;
    virtual QString notConnected() const = 0;
    virtual QString noAdapter() const = 0;
    // Shown while Windows withholds the Wi-Fi details for want of location
    // access, above the button that opens the setting.
    virtual QString locationOff() const = 0;
    virtual QString openLocationSettings() const = 0;
    // Shown while Windows' WLAN service is stopped: what is not running and
    // how to start it.
    virtual QString wlanServiceStopped() const = 0;
    // Shown while the Wi-Fi radio is turned off: that it is, and how to turn
    // it on.
    virtual QString wifiTurnedOff() const = 0;
    virtual QString waiting() const = 0;
    // Why a reading failed. %1 in the first two is the report program's
    // name; in the last, the system's own words for the failure.
    virtual QString programTimedOut(const QString& program) const = 0;
    virtual QString reportTooLarge(const QString& program) const = 0;
    virtual QString readingCancelled() const = 0;
    virtual QString readingFailed() const = 0;
    virtual QString driverNoAnswer() const = 0;
    virtual QString kernelReadingFailed(const QString& reason) const = 0;
    virtual QString graphHeader() const = 0;
    // What the graph shows, in words, for those who cannot see it: the
    // latest signal and the lowest and highest of the window, in percent.
    virtual QString graphDescription(qint64 now, qint64 lowest, qint64 highest) const = 0;
    // What a screen reader says after the signal's percent: the level in dBm
    // in words, then the quality class, "minus 58 dBm, Excellent". For a
    // level below zero, as every Wi-Fi level is, given by its distance from
    // zero: a minus sign is not spoken alike by every speech synthesiser.
    virtual QString signalLevelSpoken(qint64 belowZero, const QString& quality) const = 0;
    virtual QString infoText() const = 0;
};
