#pragma once

#include "window_manager_target.h"

#include <string>
#include <string_view>

// The answer to one call on the window-management channel: a JSON result, or
// an error message when the call failed.
struct WindowManagerAnswer {
    std::string resultJson;
    std::string errorMessage;
    bool failed = false;
};

// Serves one call. target is null while the engine's view has no window yet;
// every call but ensureInitialized fails then.
WindowManagerAnswer answerWindowManagerCall(
    WindowManagerTarget* target, std::string_view method, std::string_view argumentsJson);
