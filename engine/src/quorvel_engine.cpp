// The C interface over the engine's classes. Handles are the objects
// themselves, seen through opaque pointer types.

#include "quorvel_engine.h"

#include "engine.h"
#include "executable_path.h"
#include "method_reply.h"
#include "plugin_registrar.h"
#include "view_controller.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

#if defined(_WIN32)
#include "win32/monitor_dpi.h"

#include <windows.h>
#endif

#include <ios>
#include <stdexcept>

namespace {

// These casts reverse the ones made when a handle was given out and check nothing: a handle must
// hold the address of exactly this type. Null stays null, so callers test for it.
Engine* fromRef(QuorvelEngineRef engine)
{
    return reinterpret_cast<Engine*>(engine);
}

ViewController* fromRef(QuorvelViewControllerRef controller)
{
    return reinterpret_cast<ViewController*>(controller);
}

PluginRegistrar* fromRef(QuorvelPluginRegistrarRef registrar)
{
    return reinterpret_cast<PluginRegistrar*>(registrar);
}

} // namespace

extern "C" {

QuorvelEngineRef QuorvelEngineCreate(const QuorvelEngineProjectDesc* project)
{
    if (project == nullptr) {
        return nullptr;
    }
    const QString executable = executablePath();
    // For /opt/app/runner the base is /opt/app. When the executable is unknown the base stays
    // empty, and relative paths of the project then resolve to empty ones.
    const QString base = executable.isEmpty() ? QString() : QFileInfo(executable).absolutePath();
    // The host holds the only pointer to the engine until it passes it to
    // QuorvelViewControllerCreate. A path that could not be resolved does not make this call fail;
    // it is merely empty in the project.
    return reinterpret_cast<QuorvelEngineRef>(new Engine(resolveEngineProject(*project, base)));
}

QuorvelViewControllerRef QuorvelViewControllerCreate(int width, int height, QuorvelEngineRef engine)
{
    // The engine is wrapped before create() runs, so it is freed even if no controller comes of
    // it. After a null return the host's engine handle is therefore dead. On success release()
    // leaves the controller to the host, which ends it with QuorvelViewControllerDestroy.
    std::unique_ptr<ViewController> controller
        = ViewController::create(width, height, std::unique_ptr<Engine>(fromRef(engine)));
    return reinterpret_cast<QuorvelViewControllerRef>(controller.release());
}

void QuorvelViewControllerDestroy(QuorvelViewControllerRef controller)
{
    delete fromRef(controller);
}

QuorvelEngineRef QuorvelViewControllerGetEngine(QuorvelViewControllerRef controller)
{
    // A borrowed handle to the controller's own engine; the host must not free it or keep it
    // beyond the controller.
    return controller != nullptr ? reinterpret_cast<QuorvelEngineRef>(&fromRef(controller)->engine())
                                 : nullptr;
}

QuorvelViewRef QuorvelViewControllerGetView(QuorvelViewControllerRef controller)
{
    return controller != nullptr ? reinterpret_cast<QuorvelViewRef>(fromRef(controller)->view()) : nullptr;
}

void QuorvelViewControllerForceRedraw(QuorvelViewControllerRef controller)
{
    if (controller != nullptr && fromRef(controller)->view() != nullptr) {
        // This only queues the frame and returns before it is drawn; several calls in a row may
        // share one frame.
        fromRef(controller)->view()->requestFrame();
    }
}

int QuorvelViewControllerHandleTopLevelMessage(QuorvelViewControllerRef controller,
    QuorvelNativeWindow window, uint32_t message, uintptr_t wparam, intptr_t lparam, intptr_t* result)
{
    if (controller == nullptr) {
        return 0;
    }
#if defined(_WIN32)
    // Runs ahead of the delegates and has no say in the return value: they are offered the message
    // whatever it did.
    fromRef(controller)
        ->filterTopLevelMessage(
            static_cast<HWND>(window), static_cast<UINT>(message), static_cast<LPARAM>(lparam));
#endif
    return fromRef(controller)->engine().offerTopLevelMessage(window, message, wparam, lparam, result) ? 1
                                                                                                       : 0;
}

QuorvelNativeWindow QuorvelViewGetNativeWindow(QuorvelViewRef view)
{
    auto* widget = reinterpret_cast<EngineView*>(view);
#if defined(_WIN32)
    // winId() creates the native window if the widget has none yet, so the host gets a real handle
    // to re-parent.
    return widget != nullptr ? reinterpret_cast<QuorvelNativeWindow>(widget->winId()) : nullptr;
#else
    return widget;
#endif
}

QuorvelPluginRegistrarRef QuorvelEngineGetPluginRegistrar(QuorvelEngineRef engine, const char* pluginName)
{
    if (engine == nullptr || pluginName == nullptr) {
        return nullptr;
    }
    // The name is copied into a std::string, so the plugin's buffer need not outlive the call.
    return reinterpret_cast<QuorvelPluginRegistrarRef>(fromRef(engine)->registrar(pluginName));
}

void QuorvelEngineSetNextFrameCallback(
    QuorvelEngineRef engine, QuorvelNextFrameCallback callback, void* userData)
{
    if (engine != nullptr) {
        fromRef(engine)->setNextFrameCallback(callback, userData);
    }
}

void QuorvelEngineReloadSystemFonts(QuorvelEngineRef engine)
{
    if (engine != nullptr) {
        fromRef(engine)->reloadSystemFonts();
    }
}

unsigned int QuorvelEngineGetDpiForMonitor(QuorvelNativeMonitor monitor)
{
#if defined(_WIN32)
    return monitorDpi(static_cast<HMONITOR>(monitor));
#else
    // Screens are known only once the application object exists; before that the answer is the 100
    // % value.
    if (QGuiApplication::instance() == nullptr) {
        return 96;
    }
    const QScreen* screen
        = monitor != nullptr ? static_cast<QScreen*>(monitor) : QGuiApplication::primaryScreen();
    // A pixel ratio of 1.25 gives 120 and 1.5 gives 144.
    return screen != nullptr ? static_cast<unsigned int>(qRound(96 * screen->devicePixelRatio())) : 96;
#endif
}

void QuorvelEngineResyncOutputStreams(void)
{
    std::ios::sync_with_stdio(true);
}

void QuorvelMethodReplySend(QuorvelMethodReplyRef reply, const char* resultJson, const char* errorMessage)
{
    auto* pending = reinterpret_cast<MethodReply*>(reply);
    if (pending == nullptr) {
        return;
    }
    // An error wins if both strings are given. With neither, the result is the JSON null.
    if (errorMessage != nullptr) {
        pending->promise.setException(std::make_exception_ptr(std::runtime_error(errorMessage)));
    } else {
        // QByteArray copies the text, so the plugin may release its string once this returns.
        pending->promise.addResult(QByteArray(resultJson != nullptr ? resultJson : "null"));
    }
    pending->promise.finish();
    // The answer uses up the reply: the handle is invalid from here on, so a plugin must send once
    // and then drop it.
    delete pending;
}

void QuorvelPluginRegistrarSetMethodHandler(
    QuorvelPluginRegistrarRef registrar, const char* channel, QuorvelMethodHandler handler, void* userData)
{
    if (registrar != nullptr && channel != nullptr) {
        // Channels belong to the engine, not to the registrar, so two plugins naming the same
        // channel share one slot and the later handler stays. A null handler is passed on too, and
        // removes the channel.
        fromRef(registrar)->engine().setMethodHandler(channel, handler, userData);
    }
}

void QuorvelPluginRegistrarAddTopLevelMessageDelegate(
    QuorvelPluginRegistrarRef registrar, QuorvelTopLevelMessageDelegate delegate, void* userData)
{
    if (registrar != nullptr) {
        // There is no call to take a delegate back, so its userData must stay valid for as long as
        // the engine is offered messages.
        fromRef(registrar)->engine().addTopLevelMessageDelegate(delegate, userData);
    }
}

QuorvelNativeWindow QuorvelPluginRegistrarGetTopLevelWindow(QuorvelPluginRegistrarRef registrar)
{
    if (registrar == nullptr) {
        return nullptr;
    }
    // The engine tracks the view with a QPointer, so this turns null once the widget is deleted.
    QWidget* view = fromRef(registrar)->engine().view();
    if (view == nullptr) {
        return nullptr;
    }
#if defined(_WIN32)
    // The host has put the view's window into its own, which the toolkit does
    // not know as a parent.
    return GetAncestor(reinterpret_cast<HWND>(view->winId()), GA_ROOT);
#else
    // A view not yet put into a host window has no window to manage.
    QWidget* topLevel = view->window();
    // window() returns the widget itself when it has no parent window, which is how an unplaced
    // view is recognised.
    return topLevel != view ? topLevel : nullptr;
#endif
}

} // extern "C"
