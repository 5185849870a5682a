// The window-management plugin on Windows: the calls of the application,
// served on the host's top-level window, and the minimum size enforced
// through the engine's top-level message hook, which sees WM_GETMINMAXINFO
// before the host does.

#include "quorvel_window_manager_plugin.h"

#include "window_manager/win32/minimum_size_constraint.h"
#include "window_manager/win32/win32_window_target.h"
#include "window_manager_calls.h"
#include "window_manager_channel.h"

#include <optional>

namespace {

// One per registration. The engine offers no unregistration and may call the
// plugin until the process ends, so it is never freed.
struct PluginState {
    QuorvelPluginRegistrarRef registrar;
    MinimumSizeConstraint minimum;
};

void handleCall(const char* method, const char* argumentsJson, QuorvelMethodReplyRef reply, void* userData)
{
    auto* state = static_cast<PluginState*>(userData);
    // Looked up at each call: the host puts the view into its window after
    // registering the plugin.
    const auto window = static_cast<HWND>(QuorvelPluginRegistrarGetTopLevelWindow(state->registrar));
    std::optional<Win32WindowTarget> target;
    if (window != nullptr)
        target.emplace(window, state->minimum);
    const WindowManagerAnswer answer
        = answerWindowManagerCall(target ? &*target : nullptr, method, argumentsJson);
    QuorvelMethodReplySend(reply, answer.failed ? nullptr : answer.resultJson.c_str(),
        answer.failed ? answer.errorMessage.c_str() : nullptr);
}

int offerTopLevelMessage(QuorvelNativeWindow window, uint32_t message, uintptr_t wparam, intptr_t lparam,
    intptr_t* result, void* userData)
{
    const auto* state = static_cast<const PluginState*>(userData);
    LRESULT answer = 0;
    if (!state->minimum.handleMessage(static_cast<HWND>(window), message, wparam, lparam, &answer))
        return 0;
    *result = answer;
    return 1;
}

} // namespace

void QuorvelWindowManagerPluginRegister(QuorvelPluginRegistrarRef registrar)
{
    auto* state = new PluginState{registrar, {}};
    QuorvelPluginRegistrarSetMethodHandler(registrar, windowManagerChannel, &handleCall, state);
    QuorvelPluginRegistrarAddTopLevelMessageDelegate(registrar, &offerTopLevelMessage, state);
}
