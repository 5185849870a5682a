#include "engine_view.h"

#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#if defined(_WIN32)
#include <QImage>
#endif

EngineView::EngineView(std::function<void()> framePresented, QWidget* parent)
    : QWidget(parent)
    , framePresented_(std::move(framePresented))
{
    // Until the application puts its root in, the view shows the window
    // colour rather than whatever was in the buffer.
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void EngineView::setRootWidget(QWidget* root)
{
    delete root_;
    root_ = root;
    if (root != nullptr) {
        layout()->addWidget(root);
        setFocusProxy(root);
    }
    requestFrame();
}

void EngineView::requestFrame()
{
    if (frameRequested_) {
        return;
    }
    frameRequested_ = true;
    QTimer::singleShot(0, this, &EngineView::presentFrame);
}

void EngineView::presentFrame()
{
    frameRequested_ = false;
    // Before the application has put its content in there is nothing to
    // present: its first frame is the one that shows the content, and
    // putting the content in asks for it.
    if (root_ == nullptr) {
        return;
    }
    const QWindow* nativeWindow = window()->windowHandle();
    if (isVisible() && nativeWindow != nullptr && nativeWindow->isExposed()) {
        // Paints and flushes to the window before it returns.
        repaint();
    }
#if defined(_WIN32)
    else if (!size().isEmpty()) {
        // Inside the Windows host the view is first exposed when the host
        // shows its window, and polishing, laying out and loading fonts for
        // the first time then would leave the shown window empty for a
        // moment: the frame is drawn off screen once, so that the exposure
        // paints at once.
        const qreal ratio = devicePixelRatioF();
        QImage frame((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        frame.setDevicePixelRatio(ratio);
        frame.fill(Qt::transparent);
        render(&frame);
    }
#else
    // A window not on screen shows no frame, yet the host waits for one
    // before it shows the window. The content is in and its first exposure
    // paints it whole, so the frame counts as presented; drawing it off
    // screen first would only do the same painting twice.
#endif
    framePresented_();
}
