/*
 * Prints the monitor's records in full when a check fails. GoogleTest finds the PrintTo overloads
 * by argument-dependent lookup, so they stand in the namespace of their types. The printers build
 * on one another: a KorvaneState prints its status, its samples and then its error, with optional
 * fields going through printField.
 */
#pragma once

// Readable failure messages for the monitor's records in GoogleTest.

#include "logic/models/korvane_state.h"
#include "logic/models/wifi_status.h"

#include <QString>

#include <optional>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Prints the kind as its number. It is an operator and not a PrintTo because printField streams
// the value it holds.
inline std::ostream& operator<<(std::ostream& out, const ReadingError& error)
{
    return out << "{kind=" << int(error.kind) << " program=\"" << error.program.toStdString()
               << "\" systemText=\"" << error.systemText.toStdString() << "\" details=\""
               << error.details.toStdString() << "\"}";
}

template <class T> void printField(std::ostream* out, const char* name, const std::optional<T>& value)
{
    *out << ' ' << name << '=';
    // An absent value gets a word of its own, so that an absent name and an empty one look
    // different: ssid=absent against ssid="".
    if (!value) {
        *out << "absent";
    } else if constexpr (std::is_same_v<T, QString>) {
        PrintTo(*value, out);
    } else {
        *out << *value;
    }
}

inline void PrintTo(const WifiStatus& status, std::ostream* out)
{
    *out << "{connected=" << status.connected;
    printField(out, "ssid", status.ssid);
    printField(out, "bssid", status.bssid);
    printField(out, "signal", status.signal);
    printField(out, "rssiDbm", status.rssiDbm);
    printField(out, "rxMbps", status.rxMbps);
    printField(out, "txMbps", status.txMbps);
    printField(out, "errorCode", status.errorCode);
    *out << '}';
}

inline void PrintTo(const SignalSample& sample, std::ostream* out)
{
    *out << '(' << sample.timeMs << " ms, " << sample.signal << "%)";
}

inline void PrintTo(const KorvaneState& state, std::ostream* out)
{
    *out << "{status=";
    PrintTo(state.status, out);
    *out << " samples=[";
    for (const auto& sample : state.samples) {
        PrintTo(sample, out);
    }
    *out << ']';
    printField(out, "error", state.error);
    *out << '}';
}
