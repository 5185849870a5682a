#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

// The widget that holds the application's root view and produces the engine's
// frames.
class EngineView : public QWidget {
    Q_OBJECT

public:
    explicit EngineView(std::function<void()> framePresented, QWidget* parent = nullptr);

    // Takes ownership; a previous root is deleted. The new content is drawn in
    // a frame of its own.
    void setRootWidget(QWidget* root);
    QWidget* rootWidget() const { return root_; }

    // Produces one frame from the event loop, even when nothing has changed;
    // requests made before it is produced are served by that one frame. No
    // frame is produced before the application's content is in.
    void requestFrame();

private:
    void presentFrame();

    std::function<void()> framePresented_;
    QPointer<QWidget> root_;
    bool frameRequested_ = false;
};
