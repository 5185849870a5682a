#pragma once

// The options the application asks the window to take before it is shown.
// Free of any toolkit, so that every platform's window side shares them.
//
// JSON shape (every member optional; an absent one leaves the window as it is;
// members not listed here are ignored):
//   {
//     "size":            {"width": 1100, "height": 760},   logical pixels
//     "center":          true,
//     "minimumSize":     {"width": 680, "height": 480},    logical pixels
//     "backgroundColor": 0,            ARGB as one number, 0xAARRGGBB
//     "skipTaskbar":     false,
//     "title":           "Korvane",
//     "titleBarStyle":   "normal"      or "hidden"
//   }

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct WindowSize {
    int width = 0;
    int height = 0;

    bool operator==(const WindowSize&) const = default;
};

enum class TitleBarStyle { normal, hidden };

struct WindowOptions {
    std::optional<WindowSize> size;
    std::optional<bool> center;
    std::optional<WindowSize> minimumSize;
    std::optional<std::uint32_t> backgroundColor;
    std::optional<bool> skipTaskbar;
    std::optional<std::string> title;
    std::optional<TitleBarStyle> titleBarStyle;

    bool operator==(const WindowOptions&) const = default;
};

// JSON null gives no options. Throws std::invalid_argument, whose what() says
// which member is wrong, when the text is not JSON, not an object or null, or
// a member has the wrong type or range; nothing is to be applied then.
WindowOptions parseWindowOptions(std::string_view json);
