// The screen-information plugin as the host sees it: one registration entry.
// It answers its channel so that the engine's record shows which registrar it
// was given.

#include "quorvel_engine.h"

extern "C" __declspec(dllexport) void QuorvelScreenInfoPluginRegister(QuorvelPluginRegistrarRef registrar)
{
    QuorvelPluginRegistrarSetMethodHandler(
        registrar, "screen_info", [](const char*, const char*, QuorvelMethodReplyRef, void*) {}, nullptr);
}
