#ifndef QUORVEL_WINDOW_MANAGER_PLUGIN_H
#define QUORVEL_WINDOW_MANAGER_PLUGIN_H

/* The window-management plugin's registration entry, which the host calls
 * with the registrar it asked the engine for under the plugin's name. */

#include "quorvel_engine.h"

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#if defined(QUORVEL_WINDOW_MANAGER_PLUGIN_BUILD)
#define QUORVEL_WINDOW_MANAGER_PLUGIN_API __declspec(dllexport)
#else
#define QUORVEL_WINDOW_MANAGER_PLUGIN_API __declspec(dllimport)
#endif
#else
#define QUORVEL_WINDOW_MANAGER_PLUGIN_API __attribute__((visibility("default")))
#endif

/* The name to ask the engine's registrar under. */
#define QUORVEL_WINDOW_MANAGER_PLUGIN_NAME "window_manager"

QUORVEL_WINDOW_MANAGER_PLUGIN_API void QuorvelWindowManagerPluginRegister(
    QuorvelPluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif

#endif /* QUORVEL_WINDOW_MANAGER_PLUGIN_H */
