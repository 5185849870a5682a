#include "qt_window_target.h"

#include "work_area_fit.h"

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

// The room the window's own area has on its screen: the screen without
// panels, less the frame the desktop draws around it (known once the window
// has been framed; nothing before).
QSize roomForContent(const QWidget& window, const QScreen& screen)
{
    return screen.availableGeometry().size() - (window.frameGeometry().size() - window.size());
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
    const QScreen* screen = window_.screen();
    const QSize room = screen != nullptr ? roomForContent(window_, *screen) : QSize();
    if (options.minimumSize) {
        // The toolkit holds every later resize, by the user too, to this; a
        // minimum larger than the screen would push the window off it.
        QSize minimum(options.minimumSize->width, options.minimumSize->height);
        if (room.isValid()) {
            minimum = minimum.boundedTo(room);
        }
        window_.setMinimumSize(minimum);
    }
    if (options.size) {
        WindowSize size = *options.size;
        if (room.isValid()) {
            const QSize minimum = window_.minimumSize();
            size = fitToWorkArea(size, {minimum.width(), minimum.height()}, {room.width(), room.height()});
        }
        window_.resize(size.width, size.height);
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
    if (options.center.value_or(false) && screen != nullptr) {
        // The frame is centred, so that the title bar is on screen too.
        QRect placed(QPoint(0, 0), window_.frameGeometry().size());
        placed.moveCenter(screen->availableGeometry().center());
        window_.move(placed.topLeft());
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
