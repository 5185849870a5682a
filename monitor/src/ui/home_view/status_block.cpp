/*
 * Reduces a state to the one block that describes it, then to that block's lines of text.
 * statusBlockOf makes the choice and statusBlockLines builds on it, so both follow the same
 * precedence; the connected block alone is assembled from optional measurements, with the quality
 * and rate helpers wording its numbers.
 */
#include "ui/home_view/status_block.h"

#include "l10n/reading_error_text.h"
#include "ui/home_view/signal_reading.h"

StatusBlock statusBlockOf(const KorvaneState& state)
{
    // An error outranks whatever the status holds, and the error codes below outrank its connected
    // flag.
    if (state.error) {
        return StatusBlock::error;
    }
    if (state.status.errorCode == QString::fromLatin1(noAdapterError)) {
        return StatusBlock::noAdapter;
    }
    if (state.status.errorCode == QString::fromLatin1(locationOffError)) {
        return StatusBlock::locationOff;
    }
    if (state.status.errorCode == QString::fromLatin1(serviceOffError)) {
        return StatusBlock::serviceOff;
    }
    if (state.status.errorCode == QString::fromLatin1(radioOffError)) {
        return StatusBlock::radioOff;
    }
    // An error code that matches none of those above is passed over, and the flag alone decides.
    return state.status.connected ? StatusBlock::connected : StatusBlock::notConnected;
}

QStringList statusBlockLines(const KorvaneState& state, const AppStrings& strings)
{
    switch (statusBlockOf(state)) {
    case StatusBlock::error:
        // The dereference relies on statusBlockOf choosing this block only when the error is set.
        return {readingErrorText(strings, *state.error)};
    case StatusBlock::noAdapter:
        return {strings.noAdapter()};
    case StatusBlock::locationOff:
        return {strings.locationOff(), strings.openLocationSettings()};
    case StatusBlock::serviceOff:
        return {strings.wlanServiceStopped()};
    case StatusBlock::radioOff:
        return {strings.wifiTurnedOff()};
    case StatusBlock::notConnected:
        return {strings.notConnected()};
    case StatusBlock::connected:
        break;
    }
    const WifiStatus& status = state.status;
    // A missing network name still takes its line, as an empty text, whereas a missing BSSID or
    // rate drops its line.
    QStringList lines{strings.networkLabel(), status.ssid.value_or(QString())};
    if (status.bssid) {
        lines << strings.bssidLabel() + QStringLiteral(": ") + *status.bssid;
    }
    lines << strings.signalLabel();
    // A missing signal counts as 0, so it reads "0%" with the poorest quality word.
    const qint64 signal = status.signal.value_or(0);
    QString reading = QString::number(signal) + QLatin1Char('%');
    if (status.rssiDbm) {
        reading += QLatin1Char(' ') + SignalReading::levelText(*status.rssiDbm, strings.levelUnit());
    }
    lines << reading + QLatin1Char(' ') + qualityText(strings, signal);
    if (status.rxMbps) {
        lines << strings.rxLine(rateText(*status.rxMbps));
    }
    if (status.txMbps) {
        lines << strings.txLine(rateText(*status.txMbps));
    }
    return lines;
}

QString qualityText(const AppStrings& strings, qint64 signal)
{
    // Checked from the top down, so 75 is excellent and 74 good; anything under 25, negative
    // values too, is poor.
    if (signal >= 75) {
        return strings.qualityExcellent();
    }
    if (signal >= 50) {
        return strings.qualityGood();
    }
    if (signal >= 25) {
        return strings.qualityFair();
    }
    return strings.qualityPoor();
}

QString rateText(double mbps)
{
    // QString::number never localises: the separator is always a point.
    return QString::number(mbps, 'f', 1);
}
