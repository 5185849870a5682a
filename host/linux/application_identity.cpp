#include "application_identity.h"

#include "uncached_icon_engine.h"

#include <QApplication>
#include <QIcon>

namespace {

QString applicationId()
{
    return QStringLiteral(KORVANE_APP_ID);
}

} // namespace

void applyApplicationIdentity()
{
    // The toolkit takes the Wayland app_id from the desktop file name and the
    // X11 class from the application name.
    QGuiApplication::setDesktopFileName(applicationId());
    QCoreApplication::setApplicationName(applicationId());
}

void applyWindowIcon()
{
    // The installed icon theme's image where there is one, else the same
    // artwork built into the program.
    const QString name = applicationId();
    QList<UncachedIconEngine::File> files;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        files.append({QSize(size, size),
            QStringLiteral(":/korvane/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(name)});
    }
    QApplication::setWindowIcon(QIcon::fromTheme(name, QIcon(new UncachedIconEngine(std::move(files)))));
}
