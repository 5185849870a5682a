#include "qt_window_target.h"

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace {

// Changing a window's flags hides it; a visible window is shown again.
void setWindowFlagKeepingVisibility(QWidget& window, Qt::WindowType flag, bool on)
{
    if (window.windowFlags().testFlag(flag) == on) {
        return;
    }
    const bool wasVisible = window.isVisible();
    window.setWindowFlag(flag, on);
    if (wasVisible) {
        window.show();
    }
}

} // namespace

void QtWindowTarget::applyOptions(const WindowOptions& options)
{
    if (options.titleBarStyle) {
        setWindowFlagKeepingVisibility(
            window_, Qt::FramelessWindowHint, *options.titleBarStyle == TitleBarStyle::hidden);
    }
    if (options.skipTaskbar) {
        // A tool window is what the desktop keeps out of its task list.
        setWindowFlagKeepingVisibility(window_, Qt::Tool, *options.skipTaskbar);
    }
    if (options.title) {
        window_.setWindowTitle(QString::fromStdString(*options.title));
    }
    if (options.minimumSize) {
        // The toolkit holds every later resize, by the user too, to this.
        window_.setMinimumSize(options.minimumSize->width, options.minimumSize->height);
    }
    if (options.size) {
        window_.resize(options.size->width, options.size->height);
    }
    if (options.backgroundColor) {
        // Only an opaque colour is painted: a see-through top-level needs a
        // compositing desktop, and the engine's view covers the window anyway.
        const QColor colour = QColor::fromRgba(*options.backgroundColor);
        if (colour.alpha() == 255) {
            QPalette palette = window_.palette();
            palette.setColor(QPalette::Window, colour);
            window_.setPalette(palette);
        }
    }
    if (options.center.value_or(false)) {
        if (const QScreen* screen = window_.screen()) {
            QRect placed(QPoint(0, 0), window_.size());
            placed.moveCenter(screen->availableGeometry().center());
            window_.move(placed.topLeft());
        }
    }
}

void QtWindowTarget::show()
{
    if (window_.isMinimized()) {
        window_.showNormal();
    } else {
        window_.show();
    }
}

void QtWindowTarget::focus()
{
    window_.raise();
    window_.activateWindow();
}
