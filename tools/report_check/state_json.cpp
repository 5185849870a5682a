#include "state_json.h"

nlohmann::ordered_json statusJson(const WifiStatus& status)
{
    nlohmann::ordered_json json;
    json["connected"] = status.connected;
    if (status.ssid) {
        json["ssid"] = status.ssid->toStdString();
    }
    if (status.bssid) {
        json["bssid"] = status.bssid->toStdString();
    }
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

std::string stateLine(const KorvaneState& state)
{
    nlohmann::ordered_json json;
    json["status"] = statusJson(state.status);
    json["samples"] = state.samples.size();
    if (state.error) {
        json["error"] = state.error->toStdString();
    }
    return jsonLine(json);
}

std::string jsonLine(const nlohmann::ordered_json& json)
{
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
