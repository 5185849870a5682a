#pragma once

#include "engine_project.h"
#include "quorvel_engine.h"
#include "win32_window.h"

#include <memory>

// The host's top-level window: starts the UI engine with the application as
// soon as the native window exists, registers the two plugins, puts the
// engine's view in as content and shows the window at the engine's first
// frame. The engine sees every top-level message before the host does.
class ViewHostWindow : public Win32Window {
public:
    explicit ViewHostWindow(const EngineProject& project);
    ~ViewHostWindow() override;

protected:
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
    bool AfterCreate() override;
    void BeforeDestroy() override;

private:
    struct ViewControllerDestroyer {
        void operator()(QuorvelViewControllerRef controller) const
        {
            QuorvelViewControllerDestroy(controller);
        }
    };
    using ViewController = std::unique_ptr<QuorvelViewController_, ViewControllerDestroyer>;

    void RegisterHostPlugins(QuorvelEngineRef engine);

    EngineProject project;
    ViewController viewController;
};
