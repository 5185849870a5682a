// The Linux host: the same flow as the Windows process entry, with Qt's event
// loop in place of the Windows message loop.

#include "application_identity.h"
#include "host_project.h"
#include "single_instance.h"
#include "termination_signals.h"
#include "view_host_window.h"

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

namespace {

// What chooses the settings folder, which the application's start-up takes
// from these byte for byte: one program runs per user and value. Decoded as
// text, two folder names that differ only in bytes that are not UTF-8 would
// become one key; percent-encoded bytes keep them apart.
QString settingsFolderKey()
{
    return QString::fromLatin1(qgetenv("QUORVEL_DATA_DIR").toPercentEncoding() + '\n'
        + qgetenv("XDG_CONFIG_HOME").toPercentEncoding());
}

} // namespace

int main(int argc, char** argv)
{
    // Taken before the toolkit removes the options it knows from argv:
    // everything after the program path belongs to the application.
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);

    QApplication application(argc, argv);
    applyApplicationIdentity();
    // The engine goes when the window closes; other windows (dialogs) do not
    // keep the process alive after that.
    QApplication::setQuitOnLastWindowClosed(false);

    std::unique_ptr<ViewHostWindow> window;
    SingleInstance instance(settingsFolderKey());
    if (instance.handOver([&window] {
            if (window) {
                window->bringToFront();
            }
        })) {
        return 0;
    }

    const HostProject project(L"data", std::move(arguments));
    window = std::make_unique<ViewHostWindow>(project);
    if (!window->open(QStringLiteral("korvane"), QPoint(10, 10), QSize(1280, 720))) {
        return 1;
    }
    QObject::connect(window.get(), &ViewHostWindow::firstFrameOnScreen, &applyWindowIcon);
    closeOnTerminationSignals(*window);
    QApplication::exec();
    window.reset();
    return 0;
}
