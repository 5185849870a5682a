// Feeds arbitrary bytes, read as the report's text, to the report parser and
// checks the rules every result keeps, whatever the text.

#include "logic/models/netsh_parser.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString report = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const WifiStatus status = parseNetshInterfaces(report);

    const bool holdsAnSsid = status.ssid.has_value() && !status.ssid->isEmpty();
    const bool signalIsAPercentAsPrinted = !status.signal || (*status.signal >= 0 && *status.signal <= 999);
    const bool levelIsBelowZero = !status.rssiDbm || *status.rssiDbm < 0;
    const bool transmitComesSecond = !status.txMbps || status.rxMbps;
    const bool errorStandsAlone = !status.errorCode || status == WifiStatus::noAdapter()
        || status == WifiStatus::locationOff() || status == WifiStatus::serviceOff();
    if (status.connected != holdsAnSsid || !signalIsAPercentAsPrinted || !levelIsBelowZero
        || !transmitComesSecond || !errorStandsAlone) {
        std::abort();
    }
    return 0;
}
