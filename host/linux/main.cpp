// The Linux host: the same flow as the Windows process entry, with Qt's event
// loop in place of the Windows message loop.

#include "host_project.h"
#include "termination_signals.h"
#include "view_host_window.h"

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // Taken before the toolkit removes the options it knows from argv:
    // everything after the program path belongs to the application.
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);

    QApplication application(argc, argv);
    // The engine goes when the window closes; other windows (dialogs) do not
    // keep the process alive after that.
    QApplication::setQuitOnLastWindowClosed(false);

    const HostProject project(L"data", std::move(arguments));
    auto window = std::make_unique<ViewHostWindow>(project);
    if (!window->open(QStringLiteral("korvane"), QPoint(10, 10), QSize(1280, 720))) {
        return 1;
    }
    closeOnTerminationSignals(*window);
    QApplication::exec();
    window.reset();
    return 0;
}
