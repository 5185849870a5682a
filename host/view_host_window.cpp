/*
 * Hosts the UI engine inside the native window. The creation hook builds the view controller,
 * takes the engine and its view from it, registers the plugins, attaches the view and arranges for
 * the first frame to reveal the window. From then on each message goes to the engine first, and to
 * the base window if the engine leaves it unanswered. The controller is the one owned engine
 * object, and it is given up before the native window is destroyed.
 */
#include "view_host_window.h"

#include "quorvel_screen_info_plugin.h"
#include "quorvel_window_manager_plugin.h"

#include <iostream>

namespace {

QuorvelEngineRef createEngine(const EngineProject& project)
{
    // The array borrows pointers to the strings in project and is gone itself once this function
    // returns.
    std::vector<const char*> arguments;
    arguments.reserve(project.entryArguments.size());
    for (const std::string& argument : project.entryArguments)
        arguments.push_back(argument.c_str());

    const QuorvelEngineProjectDesc desc{
        project.assetsPath.c_str(),
        project.icuDataPath.c_str(),
        project.appLibraryPath.c_str(),
        project.entryName.c_str(),
        static_cast<int>(arguments.size()),
        arguments.empty() ? nullptr : arguments.data(),
        project.settingA,
        project.settingB,
    };
    return QuorvelEngineCreate(&desc);
}

} // namespace

ViewHostWindow::ViewHostWindow(const EngineProject& projectToRun)
    : project(projectToRun)
{
}

ViewHostWindow::~ViewHostWindow()
{
    // The base destructor's Teardown no longer reaches this class's BeforeDestroy, so the
    // controller has to go here, while the native window still exists.
    viewController.reset();
}

bool ViewHostWindow::AfterCreate()
{
    if (!Win32Window::AfterCreate())
        return false;

    const RECT bounds = ClientBounds();
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;

    QuorvelViewControllerRef controller = QuorvelViewControllerCreate(width, height, createEngine(project));
    QuorvelEngineRef engine = nullptr;
    QuorvelViewRef view = nullptr;
    if (controller == nullptr) {
        std::cerr << "Failed to create view controller." << std::endl;
    } else {
        engine = QuorvelViewControllerGetEngine(controller);
        view = QuorvelViewControllerGetView(controller);
    }
    // Ownership is taken before the check, so a controller that lacks an engine or a view is still
    // destroyed with this object.
    viewController.reset(controller);
    if (engine == nullptr || view == nullptr)
        return false;

    RegisterHostPlugins(engine);
    AttachContent(static_cast<HWND>(QuorvelViewGetNativeWindow(view)));
    // The lambda captures nothing; the window reaches it as the pointer argument. It is set before
    // the redraw request, so the frame that follows finds it.
    QuorvelEngineSetNextFrameCallback(
        engine, [](void* window) { static_cast<ViewHostWindow*>(window)->Reveal(); }, this);
    QuorvelViewControllerForceRedraw(viewController.get());
    return true;
}

void ViewHostWindow::RegisterHostPlugins(QuorvelEngineRef engine)
{
    QuorvelScreenInfoPluginRegister(QuorvelEngineGetPluginRegistrar(engine, QUORVEL_SCREEN_INFO_PLUGIN_NAME));
    QuorvelWindowManagerPluginRegister(
        QuorvelEngineGetPluginRegistrar(engine, QUORVEL_WINDOW_MANAGER_PLUGIN_NAME));
}

LRESULT ViewHostWindow::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // Empty while the window is being created and again during shutdown: the base then handles
    // messages alone.
    if (viewController) {
        intptr_t result = 0;
        if (QuorvelViewControllerHandleTopLevelMessage(
                viewController.get(), window, message, wparam, lparam, &result))
            return result;
    }
    if (message == WM_FONTCHANGE && viewController)
        QuorvelEngineReloadSystemFonts(QuorvelViewControllerGetEngine(viewController.get()));
    return Win32Window::HandleMessage(window, message, wparam, lparam);
}

void ViewHostWindow::BeforeDestroy()
{
    if (viewController) {
        // Out of the field first: messages sent while the engine shuts down
        // must no longer reach it.
        ViewController controller = std::move(viewController);
        controller.reset();
    }
    Win32Window::BeforeDestroy();
}
