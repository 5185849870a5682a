#include "view_host_window.h"

#include "quorvel_screen_info_plugin.h"
#include "quorvel_window_manager_plugin.h"
#include "window_activation.h"
#include "work_area_fit.h"
#include "x11_activation.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <cstdio>

namespace {

// A plain top-level widget is a mere pane to assistive technology: this one
// is the program's main window, which a screen reader names by its title.
QAccessibleInterface* mainWindowAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(ViewHostWindow::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

ViewHostWindow::ViewHostWindow(const HostProject& project)
    : project_(project)
{
    // Before the window has a title, which is when assistive technology first
    // hears of it.
    static const bool accessibleAsWindow = (QAccessible::installFactory(mainWindowAccessible), true);
    Q_UNUSED(accessibleAsWindow);
}

ViewHostWindow::~ViewHostWindow() = default;

bool ViewHostWindow::open(const QString& title, QPoint origin, QSize size)
{
    setWindowTitle(title);
    QRect placed(origin, size);
    // At 150 % or 200 % a laptop's screen can be smaller than that size: the
    // window stays within the screen's room without panels.
    const QScreen* screen = QGuiApplication::screenAt(origin);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen != nullptr) {
        const QRect work = screen->availableGeometry();
        const ScreenRect inside
            = keepInsideWorkArea({placed.x(), placed.y(), placed.width(), placed.height()},
                {work.x(), work.y(), work.width(), work.height()});
        placed = QRect(inside.x, inside.y, inside.width, inside.height);
    }
    setGeometry(placed);
    // The native window exists from here on, still hidden.
    winId();
    return startEngine();
}

bool ViewHostWindow::startEngine()
{
    // The view gets the client area in physical pixels.
    const QSize client = (QSizeF(size()) * devicePixelRatioF()).toSize();
    const QuorvelEngineProjectDesc desc = project_.desc();
    viewController_.reset(
        QuorvelViewControllerCreate(client.width(), client.height(), QuorvelEngineCreate(&desc)));
    if (!viewController_) {
        std::fputs("Failed to create view controller.\n", stderr);
        return false;
    }
    QuorvelEngineRef engine = QuorvelViewControllerGetEngine(viewController_.get());
    QuorvelViewRef view = QuorvelViewControllerGetView(viewController_.get());
    if (engine == nullptr || view == nullptr) {
        return false;
    }
    registerHostPlugins(engine);
    attachContent(static_cast<QWidget*>(QuorvelViewGetNativeWindow(view)));
    QuorvelEngineSetNextFrameCallback(
        engine, [](void* window) { static_cast<ViewHostWindow*>(window)->reveal(); }, this);
    QuorvelViewControllerForceRedraw(viewController_.get());
    return true;
}

void ViewHostWindow::registerHostPlugins(QuorvelEngineRef engine)
{
    QuorvelScreenInfoPluginRegister(QuorvelEngineGetPluginRegistrar(engine, QUORVEL_SCREEN_INFO_PLUGIN_NAME));
    QuorvelWindowManagerPluginRegister(
        QuorvelEngineGetPluginRegistrar(engine, QUORVEL_WINDOW_MANAGER_PLUGIN_NAME));
}

void ViewHostWindow::attachContent(QWidget* view)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    view->setFocus();
}

void ViewHostWindow::reveal()
{
    revealed_ = true;
    // The native window is painted within the handling of its first
    // exposure.
    windowHandle()->installEventFilter(this);
    showNormal();
}

bool ViewHostWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        QTimer::singleShot(0, this, &ViewHostWindow::firstFrameOnScreen);
    }
    return QWidget::eventFilter(watched, event);
}

void ViewHostWindow::bringToFront(const ActivationRequest& request)
{
    // The start that asked is over either way, also before the first frame,
    // when this window shows itself anyway.
    if (QGuiApplication::platformName() == QLatin1String("xcb") && windowHandle() != nullptr) {
        completeStartup(*this, request.desktopStartupId);
    }
    if (revealed_) {
        activateForRequest(*this, request);
    }
}

void ViewHostWindow::setVisible(bool visible)
{
    if (visible && !revealed_) {
        return;
    }
    QWidget::setVisible(visible);
}

bool ViewHostWindow::event(QEvent* event)
{
    if (viewController_) {
        intptr_t result = 0;
        if (QuorvelViewControllerHandleTopLevelMessage(
                viewController_.get(), this, event->type(), 0, reinterpret_cast<intptr_t>(event), &result)
            != 0) {
            return true;
        }
        if (event->type() == QEvent::ApplicationFontChange) {
            QuorvelEngineReloadSystemFonts(QuorvelViewControllerGetEngine(viewController_.get()));
        }
    }
    return QWidget::event(event);
}

void ViewHostWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (!event->isAccepted()) {
        return;
    }
    // Off the screen first: the engine's going may wait a moment for the
    // settings to reach the disk, and a window standing frozen meanwhile
    // looks hung.
    hide();
    // The engine goes while the window closes, before the event loop ends;
    // from here on no event reaches it.
    viewController_.reset();
    QCoreApplication::quit();
}
