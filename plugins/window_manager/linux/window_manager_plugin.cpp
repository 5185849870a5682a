#include "quorvel_window_manager_plugin.h"

#include "qt_window_target.h"
#include "window_manager_calls.h"
#include "window_manager_channel.h"

#include <QWidget>

#include <memory>

namespace {

// The registrar is the plugin's only state: the window is looked up at each
// call, because the host puts the view into its window after registering.
void handleCall(const char* method, const char* argumentsJson, QuorvelMethodReplyRef reply, void* userData)
{
    auto* registrar = static_cast<QuorvelPluginRegistrarRef>(userData);
    auto* window = static_cast<QWidget*>(QuorvelPluginRegistrarGetTopLevelWindow(registrar));
    std::unique_ptr<QtWindowTarget> target;
    if (window != nullptr) {
        target = std::make_unique<QtWindowTarget>(*window);
    }
    const WindowManagerAnswer answer = answerWindowManagerCall(target.get(), method, argumentsJson);
    QuorvelMethodReplySend(reply, answer.failed ? nullptr : answer.resultJson.c_str(),
        answer.failed ? answer.errorMessage.c_str() : nullptr);
}

} // namespace

void QuorvelWindowManagerPluginRegister(QuorvelPluginRegistrarRef registrar)
{
    QuorvelPluginRegistrarSetMethodHandler(registrar, windowManagerChannel, &handleCall, registrar);
}
