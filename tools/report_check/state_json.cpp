/*
 * Flattens a published state into one line of JSON text: stateLine nests the object from
 * statusJson, adds the rest, and leaves the dumping to jsonLine.
 */
#include "state_json.h"

#include "l10n/reading_error_text.h"
#include "ui/home_view/status_block.h"

nlohmann::ordered_json statusJson(const WifiStatus& status)
{
    // Members are written in insertion order, so reordering the assignments below changes the
    // output.
    nlohmann::ordered_json json;
    json["connected"] = status.connected;
    if (status.ssid) {
        json["ssid"] = status.ssid->toStdString();
    }
    if (status.bssid) {
        json["bssid"] = status.bssid->toStdString();
    }
    // Tests presence, not value: a signal of 0 is still written.
    if (status.signal) {
        json["signal"] = *status.signal;
    }
    if (status.rssiDbm) {
        json["rssiDbm"] = *status.rssiDbm;
    }
    if (status.rxMbps) {
        json["rxMbps"] = *status.rxMbps;
    }
    if (status.txMbps) {
        json["txMbps"] = *status.txMbps;
    }
    if (status.errorCode) {
        json["errorCode"] = status.errorCode->toStdString();
    }
    return json;
}

std::string stateLine(const KorvaneState& state, const AppStrings& strings)
{
    nlohmann::ordered_json json;
    json["status"] = statusJson(state.status);
    json["samples"] = state.samples.size();
    if (state.error) {
        json["error"] = readingErrorText(strings, *state.error).toStdString();
    }
    // Made an array up front so that no lines gives [] rather than null.
    nlohmann::ordered_json shown = nlohmann::ordered_json::array();
    for (const QString& line : statusBlockLines(state, strings)) {
        shown.push_back(line.toStdString());
    }
    json["shows"] = shown;
    return jsonLine(json);
}

std::string jsonLine(const nlohmann::ordered_json& json)
{
    // Indent -1 adds no line breaks, and those inside strings are escaped; replace substitutes
    // U+FFFD for invalid bytes, where the default handler throws.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
