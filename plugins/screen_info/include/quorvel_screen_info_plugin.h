#ifndef QUORVEL_SCREEN_INFO_PLUGIN_H
#define QUORVEL_SCREEN_INFO_PLUGIN_H

/* The screen-information plugin's registration entry. The host registers it
 * before the window-management plugin; the application does not call it. */

#include "quorvel_engine.h"

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#if defined(QUORVEL_SCREEN_INFO_PLUGIN_BUILD)
#define QUORVEL_SCREEN_INFO_PLUGIN_API __declspec(dllexport)
#else
#define QUORVEL_SCREEN_INFO_PLUGIN_API __declspec(dllimport)
#endif
#else
#define QUORVEL_SCREEN_INFO_PLUGIN_API __attribute__((visibility("default")))
#endif

/* The name to ask the engine's registrar under. */
#define QUORVEL_SCREEN_INFO_PLUGIN_NAME "screen_info"

QUORVEL_SCREEN_INFO_PLUGIN_API void QuorvelScreenInfoPluginRegister(QuorvelPluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif

#endif /* QUORVEL_SCREEN_INFO_PLUGIN_H */
