/*
 * Parses the options text into optional fields, which stay empty for absent members. Types are
 * checked before a value is read, and a mismatch goes through reject, whose std::invalid_argument
 * is the one exception answerWindowManagerCall turns into a failed answer. Since the result is
 * returned only after the whole loop, a caller gets either all the valid options or none.
 */
#include "window_options.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>

namespace {

using nlohmann::json;

[[noreturn]] void reject(const std::string& detail)
{
    throw std::invalid_argument("Invalid window options: " + detail);
}

bool booleanMember(const json& value, const char* name)
{
    if (!value.is_boolean()) {
        reject(std::string(name) + " must be true or false");
    }
    return value.get<bool>();
}

int dimension(const json& size, const char* name, const char* member)
{
    const auto found = size.find(member);
    // The kind is tested before get, which would throw the library's own exception for a text. A
    // number such as 1100.0 is stored as floating point and refused. One from 2^63 up to 2^64 - 1
    // is stored unsigned, turns negative in the conversion and fails the test against 0.
    if (found == size.end() || !found->is_number_integer() || found->get<std::int64_t>() < 0
        || found->get<std::int64_t>() > std::numeric_limits<int>::max()) {
        reject(std::string(name) + "." + member + " must be a whole number of pixels, 0 or more");
    }
    return static_cast<int>(found->get<std::int64_t>());
}

WindowSize sizeMember(const json& value, const char* name)
{
    if (!value.is_object()) {
        reject(std::string(name) + " must be an object with width and height");
    }
    return WindowSize{dimension(value, name, "width"), dimension(value, name, "height")};
}

} // namespace

WindowOptions parseWindowOptions(std::string_view text)
{
    // With exceptions off, bad text, an empty one included, gives a discarded value instead of a
    // throw.
    const json options = json::parse(text, nullptr, false);
    if (options.is_discarded()) {
        reject("not JSON");
    }
    WindowOptions result;
    if (options.is_null()) {
        return result;
    }
    if (!options.is_object()) {
        reject("not an object");
    }
    for (const auto& [name, value] : options.items()) {
        if (name == "size") {
            result.size = sizeMember(value, "size");
        } else if (name == "minimumSize") {
            result.minimumSize = sizeMember(value, "minimumSize");
        } else if (name == "center") {
            result.center = booleanMember(value, "center");
        } else if (name == "skipTaskbar") {
            result.skipTaskbar = booleanMember(value, "skipTaskbar");
        } else if (name == "backgroundColor") {
            if (!value.is_number_integer() || value.get<std::int64_t>() < 0
                || value.get<std::int64_t>() > std::numeric_limits<std::uint32_t>::max()) {
                reject("backgroundColor must be an ARGB number from 0 to 0xFFFFFFFF");
            }
            result.backgroundColor = static_cast<std::uint32_t>(value.get<std::int64_t>());
        } else if (name == "title") {
            if (!value.is_string()) {
                reject("title must be a text");
            }
            result.title = value.get<std::string>();
        } else if (name == "titleBarStyle") {
            // A value of another type compares unequal to both texts, so it also ends in reject.
            if (value == "normal") {
                result.titleBarStyle = TitleBarStyle::normal;
            } else if (value == "hidden") {
                result.titleBarStyle = TitleBarStyle::hidden;
            } else {
                reject("titleBarStyle must be \"normal\" or \"hidden\"");
            }
        }
    }
    return result;
}
