// The window-management plugin reduced to what the host's tests need: it
// registers for its channel and enforces a minimum window size, given as
// "WIDTHxHEIGHT" logical pixels in KORVANE_TEST_MINIMUM_SIZE, through the
// engine's top-level message hook.

#include "quorvel_engine.h"
#include "support/test_environment.h"
#include "window_manager/win32/minimum_size_constraint.h"

namespace {

MinimumSizeConstraint& constraint()
{
    static MinimumSizeConstraint instance;
    return instance;
}

int offerMessage(
    QuorvelNativeWindow window, uint32_t message, uintptr_t wparam, intptr_t lparam, intptr_t* result, void*)
{
    LRESULT answer = 0;
    if (!constraint().handleMessage(static_cast<HWND>(window), message, wparam, lparam, &answer))
        return 0;
    *result = answer;
    return 1;
}

} // namespace

extern "C" __declspec(dllexport) void QuorvelWindowManagerPluginRegister(QuorvelPluginRegistrarRef registrar)
{
    QuorvelPluginRegistrarSetMethodHandler(
        registrar, "window_manager", [](const char*, const char*, QuorvelMethodReplyRef, void*) {}, nullptr);
    if (const auto size = environmentVariable(L"KORVANE_TEST_MINIMUM_SIZE")) {
        double width = 0;
        double height = 0;
        if (swscanf(size->c_str(), L"%lfx%lf", &width, &height) == 2)
            constraint().set({width, height});
    }
    QuorvelPluginRegistrarAddTopLevelMessageDelegate(registrar, offerMessage, nullptr);
}
