#pragma once

#include "l10n/app_strings.h"
#include "logic/models/korvane_state.h"
#include "logic/models/wifi_status.h"

#include <nlohmann/json.hpp>

#include <string>

// The status as a JSON object whose members are named as its fields, in
// their order; absent fields are left out.
nlohmann::ordered_json statusJson(const WifiStatus& status);

// One line for a published state: its status, the sample count, the error
// as the panel words it in the language of strings (absent when there is
// none), and the lines of the panel's status block as it shows them.
std::string stateLine(const KorvaneState& state, const AppStrings& strings);

// One line, never failing on text that is not valid UTF-8.
std::string jsonLine(const nlohmann::ordered_json& json);
