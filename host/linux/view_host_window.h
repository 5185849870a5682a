#pragma once

#include "activation_request.h"
#include "host_project.h"
#include "quorvel_engine.h"

#include <QWidget>

#include <memory>

// The host's top-level window: it starts the engine in itself, registers the
// two plugins, shows the engine's view as its content and stays hidden until
// the engine has drawn its first frame. The engine and its plugins see every
// event of the window before the window does.
class ViewHostWindow : public QWidget {
    Q_OBJECT

public:
    explicit ViewHostWindow(const HostProject& project);
    ~ViewHostWindow() override;

    // Creates the hidden native window at origin and size (logical pixels; the
    // toolkit scales them to the screen's DPI) and starts the engine in it.
    // False when the engine's view could not be made.
    bool open(const QString& title, QPoint origin, QSize size);

    // Until the engine's first frame, a request to show the window (the
    // application makes one through the window-management plugin before it
    // has drawn anything) leaves it hidden: the first thing on screen is the
    // finished window, which the first frame reveals.
    void setVisible(bool visible) override;

    // Another start of the program asked for this window: restored when
    // minimised, raised and activated with that start's activation token, as
    // far as the desktop lets a program that is not in front do that. Before
    // the first frame the window shows itself anyway.
    void bringToFront(const ActivationRequest& request);

signals:
    // Once, right after the first frame has been put on screen: work that can
    // wait until the window is there goes after it.
    void firstFrameOnScreen();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct ViewControllerDeleter {
        void operator()(QuorvelViewControllerRef controller) const
        {
            QuorvelViewControllerDestroy(controller);
        }
    };
    using ViewControllerHandle = std::unique_ptr<QuorvelViewController_, ViewControllerDeleter>;

    bool startEngine();
    void registerHostPlugins(QuorvelEngineRef engine);
    void attachContent(QWidget* view);
    void reveal();

    HostProject project_;
    ViewControllerHandle viewController_;
    bool revealed_ = false;
};
