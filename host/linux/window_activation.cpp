#include "window_activation.h"

#include "wayland_activation.h"
#include "x11_activation.h"

#include <QGuiApplication>
#include <QWidget>

void activateForRequest(QWidget& window, const ActivationRequest& request)
{
    if (window.isMinimized()) {
        window.showNormal();
    }
    window.raise();
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb") && activateWithStartupTime(window, request.desktopStartupId)) {
        return;
    }
    // Launchers built on older GLib (Debian 12's) pass the Wayland token only
    // as the startup id.
    const QByteArray& waylandToken
        = request.xdgActivationToken.isEmpty() ? request.desktopStartupId : request.xdgActivationToken;
    if (platform == QLatin1String("wayland") && activateWithToken(window, waylandToken)) {
        return;
    }
    window.activateWindow();
}
