#include "view_controller.h"

#include "executable_path.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

// The application library's own calls carry no handle; they reach the engine
// that runs it through this. There is one such engine in a process.
ViewController* runningViewController = nullptr;

} // namespace

ViewController* ViewController::running()
{
    return runningViewController;
}

ViewController::ViewController(std::unique_ptr<Engine> engine)
    : engine_(std::move(engine))
{
}

std::unique_ptr<ViewController> ViewController::create(int width, int height, std::unique_ptr<Engine> engine)
{
    if (!engine || width < 0 || height < 0) {
        return nullptr;
    }
    std::unique_ptr<ViewController> controller(new ViewController(std::move(engine)));
    if (!controller->ensureApplication()) {
        std::fprintf(stderr, "The engine needs a widget application, and another kind already exists.\n");
        return nullptr;
    }

    const EngineProject& project = controller->engine_->project();
    controller->appLibrary_ = std::make_unique<AppLibrary>(project.appLibraryPath, project.entryName);
    if (!controller->appLibrary_->isLoaded()) {
        std::fprintf(
            stderr, "Cannot load the application: %s\n", qPrintable(controller->appLibrary_->errorText()));
        return nullptr;
    }

    Engine* enginePointer = controller->engine_.get();
    controller->view_ = new EngineView([enginePointer] { enginePointer->framePresented(); });
    // The host speaks physical pixels, the widgets logical ones.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    controller->view_->resize(qRound(width / ratio), qRound(height / ratio));
    controller->engine_->setView(controller->view_);
#if defined(_WIN32)
    controller->embedding_ = std::make_unique<ViewEmbedding>(*controller->view_);
#endif

    // Deferred to the event loop, so that the host registers its plugins
    // before the application can call them.
    const AppLibrary* app = controller->appLibrary_.get();
    QTimer::singleShot(
        0, controller->view_, [app, enginePointer] { app->run(enginePointer->project().entryArguments); });

    runningViewController = controller.get();
    return controller;
}

#if defined(_WIN32)
void ViewController::filterTopLevelMessage(HWND window, UINT message, LPARAM lparam)
{
    if (embedding_ != nullptr) {
        embedding_->adoptParent(window);
    }
    if (message == WM_WINDOWPOSCHANGING && lparam != 0 && !engine_->hasPresentedFrame()) {
        reinterpret_cast<WINDOWPOS*>(lparam)->flags &= ~SWP_SHOWWINDOW;
    }
}
#endif

bool ViewController::ensureApplication()
{
    if (QCoreApplication::instance() != nullptr) {
        return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    }
    applicationArguments_.push_back(executablePath().toStdString());
    for (std::string& argument : applicationArguments_) {
        applicationArgv_.push_back(argument.data());
    }
    applicationArgv_.push_back(nullptr);
    applicationArgc_ = static_cast<int>(applicationArguments_.size());
    ownedApplication_ = std::make_unique<QApplication>(applicationArgc_, applicationArgv_.data());
#if defined(_WIN32)
    // The toolkit's default on Windows is the dialog font of the old GUI
    // (a serif where it is missing); the system's UI font is what users know.
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Segoe UI"));
    QApplication::setFont(font);
#endif
    return true;
}

ViewController::~ViewController()
{
    if (runningViewController == this) {
        runningViewController = nullptr;
    }
    engine_->setNextFrameCallback(nullptr, nullptr);
    // The root view goes first: the application's state (and every timer it
    // runs) is owned by it and shuts down with it.
    delete view_;
#if defined(_WIN32)
    embedding_.reset();
#endif
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    engine_.reset();
    ownedApplication_.reset();
}
