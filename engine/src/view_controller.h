#pragma once

#include "app_library.h"
#include "engine.h"
#include "engine_view.h"

#include <QApplication>
#include <QPointer>

#if defined(_WIN32)
#include "win32/view_embedding.h"
#endif

#include <memory>
#include <string>
#include <vector>

// The engine at work in its view: it makes sure the widget application exists,
// loads the application library and runs its entry once the event loop runs.
class ViewController {
public:
    // Null when the view cannot be made; the engine is freed then too.
    static std::unique_ptr<ViewController> create(int width, int height, std::unique_ptr<Engine> engine);
    ~ViewController();
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    Engine& engine() const { return *engine_; }
    EngineView* view() const { return view_; }

#if defined(_WIN32)
    // Sees every top-level message before the plugins do: the toolkit learns
    // which window holds the view, and the window stays hidden until the
    // first frame, whoever asks to show it earlier.
    void filterTopLevelMessage(HWND window, UINT message, LPARAM lparam);
#endif

    // The engine the application's own calls reach: the one whose view
    // controller was made last and still exists.
    static ViewController* running();

private:
    explicit ViewController(std::unique_ptr<Engine> engine);
    bool ensureApplication();

    // Kept alive as long as an application object made here needs them.
    int applicationArgc_ = 0;
    std::vector<std::string> applicationArguments_;
    std::vector<char*> applicationArgv_;
    std::unique_ptr<QApplication> ownedApplication_;

    std::unique_ptr<Engine> engine_;
    std::unique_ptr<AppLibrary> appLibrary_;
    QPointer<EngineView> view_;
#if defined(_WIN32)
    std::unique_ptr<ViewEmbedding> embedding_;
#endif
};
