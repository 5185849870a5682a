/*
 * Turns one channel call into an action on the window and an answer. The checks run in a fixed
 * order: ensureInitialized first, then unknown names, then the null target, so a misspelt method
 * is reported as unknown even before a window exists.
 */
#include "window_manager_calls.h"

#include "window_manager_channel.h"

#include <stdexcept>

namespace {

WindowManagerAnswer done()
{
    return WindowManagerAnswer{"null", {}, false};
}

WindowManagerAnswer failure(std::string message)
{
    return WindowManagerAnswer{{}, std::move(message), true};
}

} // namespace

WindowManagerAnswer answerWindowManagerCall(
    WindowManagerTarget* target, std::string_view method, std::string_view argumentsJson)
{
    if (method == WindowManagerMethod::ensureInitialized) {
        return done();
    }
    const bool known = method == WindowManagerMethod::waitUntilReadyToShow
        || method == WindowManagerMethod::show || method == WindowManagerMethod::focus;
    if (!known) {
        return failure("Unknown method " + std::string(method) + " on the channel " + windowManagerChannel);
    }
    if (target == nullptr) {
        return failure("The window does not exist yet");
    }
    if (method == WindowManagerMethod::waitUntilReadyToShow) {
        try {
            // Parsing ends before applyOptions starts, so a bad member leaves the window
            // untouched.
            target->applyOptions(parseWindowOptions(argumentsJson));
        } catch (const std::invalid_argument& error) {
            return failure(error.what());
        }
    } else if (method == WindowManagerMethod::show) {
        target->show();
    } else {
        target->focus();
    }
    return done();
}
