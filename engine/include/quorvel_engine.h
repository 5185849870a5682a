#ifndef QUORVEL_ENGINE_H
#define QUORVEL_ENGINE_H

/*
 * The UI engine's C interface, as a native host sees it. The host creates the
 * engine for a project (asset folder, ICU data file, application library and
 * the entry's arguments), wraps it in a view controller of a given size, puts
 * the view's native window into its own top-level window and forwards every
 * top-level message to the engine first.
 *
 * Native handles are passed as opaque pointers so that the same interface
 * serves Windows (HWND, HMONITOR) and other systems (the engine's own
 * top-level window, a screen).
 *
 * On Windows a native window is an HWND, the view's a child window from the
 * start, and a top-level message is the host window's own message as its
 * window procedure received it. Until the engine has presented its first
 * frame (the first with the application's content) it keeps the top-level
 * window from being shown, whoever asks: SWP_SHOWWINDOW is taken out of
 * WM_WINDOWPOSCHANGING.
 *
 * Elsewhere than on Windows the handles are the toolkit's own objects: a
 * native window is a QWidget* (the view, or the host's top-level widget), a
 * monitor a QScreen* (null meaning the primary screen). A top-level message is
 * a QEvent offered before the top-level widget handles it: message is
 * QEvent::type(), lparam the QEvent*, wparam 0; a delegate that reports it as
 * handled keeps it from the widget (a handled Close keeps the window open).
 */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#if defined(QUORVEL_ENGINE_BUILD)
#define QUORVEL_ENGINE_API __declspec(dllexport)
#else
#define QUORVEL_ENGINE_API __declspec(dllimport)
#endif
#else
#define QUORVEL_ENGINE_API __attribute__((visibility("default")))
#endif

typedef struct QuorvelEngine_* QuorvelEngineRef;
typedef struct QuorvelViewController_* QuorvelViewControllerRef;
typedef struct QuorvelView_* QuorvelViewRef;
typedef struct QuorvelPluginRegistrar_* QuorvelPluginRegistrarRef;

/* A native window (HWND on Windows) and a monitor (HMONITOR on Windows). */
typedef void* QuorvelNativeWindow;
typedef void* QuorvelNativeMonitor;

typedef void (*QuorvelNextFrameCallback)(void* userData);

/*
 * Paths are NUL-terminated wide strings (UTF-16 on Windows, UTF-32 elsewhere),
 * relative paths resolved against the folder of the executable, never the
 * working directory. The entry name is UTF-8; empty means the default entry.
 * Arguments are UTF-8; argv may be null when argc is 0.
 */
typedef struct QuorvelEngineProjectDesc {
    const wchar_t* assetsPath;
    const wchar_t* icuDataPath;
    const wchar_t* appLibraryPath;
    const char* entryName;
    int entryArgumentCount;
    const char* const* entryArguments;
    int32_t settingA;
    int32_t settingB;
} QuorvelEngineProjectDesc;

/* Prepares an engine that will run the application's entry; null on failure. */
QUORVEL_ENGINE_API QuorvelEngineRef QuorvelEngineCreate(const QuorvelEngineProjectDesc* project);

/*
 * Takes ownership of the engine (also on failure) and starts it in a view of
 * the given size in physical pixels. Null when the view cannot be made.
 */
QUORVEL_ENGINE_API QuorvelViewControllerRef QuorvelViewControllerCreate(
    int width, int height, QuorvelEngineRef engine);

/* Shuts down the view and the engine and frees them. Null is ignored. */
QUORVEL_ENGINE_API void QuorvelViewControllerDestroy(QuorvelViewControllerRef controller);

QUORVEL_ENGINE_API QuorvelEngineRef QuorvelViewControllerGetEngine(QuorvelViewControllerRef controller);
QUORVEL_ENGINE_API QuorvelViewRef QuorvelViewControllerGetView(QuorvelViewControllerRef controller);

/* A new frame is produced even when nothing has changed. */
QUORVEL_ENGINE_API void QuorvelViewControllerForceRedraw(QuorvelViewControllerRef controller);

/*
 * The engine and the plugins registered with it see each top-level message
 * first. Returns nonzero when handled; *result then holds the message's
 * result.
 */
QUORVEL_ENGINE_API int QuorvelViewControllerHandleTopLevelMessage(QuorvelViewControllerRef controller,
    QuorvelNativeWindow window, uint32_t message, uintptr_t wparam, intptr_t lparam, intptr_t* result);

/* The native window of the view, to be re-parented and sized by the host. */
QUORVEL_ENGINE_API QuorvelNativeWindow QuorvelViewGetNativeWindow(QuorvelViewRef view);

/* One registrar per plugin name; the same name gives the same registrar. */
QUORVEL_ENGINE_API QuorvelPluginRegistrarRef QuorvelEngineGetPluginRegistrar(
    QuorvelEngineRef engine, const char* pluginName);

/* Runs the callback once, after the engine has presented its next frame. */
QUORVEL_ENGINE_API void QuorvelEngineSetNextFrameCallback(
    QuorvelEngineRef engine, QuorvelNextFrameCallback callback, void* userData);

/* Picks up fonts installed or removed since the engine started. */
QUORVEL_ENGINE_API void QuorvelEngineReloadSystemFonts(QuorvelEngineRef engine);

/* The monitor's DPI, 96 meaning 100 %. */
QUORVEL_ENGINE_API unsigned int QuorvelEngineGetDpiForMonitor(QuorvelNativeMonitor monitor);

/* Lets the engine's own output follow a newly opened console. */
QUORVEL_ENGINE_API void QuorvelEngineResyncOutputStreams(void);

/*
 * The registration entry every plugin library exports, under its own name,
 * e.g. QuorvelWindowManagerPluginRegister and QuorvelScreenInfoPluginRegister.
 */
typedef void (*QuorvelPluginRegisterFunction)(QuorvelPluginRegistrarRef registrar);

/*
 * What a plugin may do with its registrar.
 *
 * Method calls arrive on a named channel with a method name and UTF-8 JSON
 * arguments; the plugin answers exactly once through the reply, with a JSON
 * result or an error message (one of the two is null). It may answer later,
 * on the engine's thread.
 */
typedef struct QuorvelMethodReply_* QuorvelMethodReplyRef;
typedef void (*QuorvelMethodHandler)(
    const char* method, const char* argumentsJson, QuorvelMethodReplyRef reply, void* userData);
QUORVEL_ENGINE_API void QuorvelMethodReplySend(
    QuorvelMethodReplyRef reply, const char* resultJson, const char* errorMessage);
QUORVEL_ENGINE_API void QuorvelPluginRegistrarSetMethodHandler(
    QuorvelPluginRegistrarRef registrar, const char* channel, QuorvelMethodHandler handler, void* userData);

/* Top-level messages are offered to these delegates before the host sees them. */
typedef int (*QuorvelTopLevelMessageDelegate)(QuorvelNativeWindow window, uint32_t message, uintptr_t wparam,
    intptr_t lparam, intptr_t* result, void* userData);
QUORVEL_ENGINE_API void QuorvelPluginRegistrarAddTopLevelMessageDelegate(
    QuorvelPluginRegistrarRef registrar, QuorvelTopLevelMessageDelegate delegate, void* userData);

/* The top-level window that holds the engine's view (the host's window). */
QUORVEL_ENGINE_API QuorvelNativeWindow QuorvelPluginRegistrarGetTopLevelWindow(
    QuorvelPluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif

#endif /* QUORVEL_ENGINE_H */
