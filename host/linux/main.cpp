// The Linux host: the same flow as the Windows process entry, with Qt's event
// loop in place of the Windows message loop.

#include "activation_listener.h"
#include "activation_request.h"
#include "application_identity.h"
#include "host_project.h"
#include "settings_folder_key.h"
#include "single_instance.h"
#include "termination_signals.h"
#include "view_host_window.h"
#include "waiting_start.h"

#include <QApplication>

#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// How long a later start waits for the running program's answer before it
// shows that it waits.
constexpr int noticeAfterMs = 3000;

} // namespace

int main(int argc, char** argv)
{
    // Taken before the toolkit removes the options it knows from argv:
    // everything after the program path belongs to the application.
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);

    // Before the toolkit, which takes the startup id out of the environment,
    // and before a connection to the display, which a start that only hands
    // over does not need.
    SingleInstance instance(settingsFolderKey());
    const SingleInstance::Outcome outcome = instance.handOver(ActivationRequest::fromEnvironment(), noticeAfterMs);
    if (outcome == SingleInstance::Outcome::handedOver) {
        return 0;
    }

    QApplication application(argc, argv);
    applyApplicationIdentity();
    // The engine goes when the window closes; other windows (dialogs) do not
    // keep the process alive after that.
    QApplication::setQuitOnLastWindowClosed(false);
    // Waited for a while without an answer: from a launcher nothing else would
    // show that this start is still on its way.
    if (outcome == SingleInstance::Outcome::unanswered && !waitWithNotice(instance)) {
        return 0;
    }

    std::unique_ptr<ViewHostWindow> window;
    const ActivationListener listener(instance.listeningPath(), [&window](const ActivationRequest& request) {
        if (window) {
            window->bringToFront(request);
        }
    });

    const HostProject project(L"data", std::move(arguments));
    window = std::make_unique<ViewHostWindow>(project);
    if (!window->open(QStringLiteral("korvane"), QPoint(10, 10), QSize(1280, 720))) {
        return 1;
    }
    QObject::connect(window.get(), &ViewHostWindow::firstFrameOnScreen, [] {
        applyWindowIcon();
        // What the start needed only for a moment (decoding, styles,
        // font look-ups) has been freed but would stay resident in the
        // heap's holes for the program's whole life: it goes back now.
        malloc_trim(0);
    });
    closeOnTerminationSignals(*window);
    QApplication::exec();
    window.reset();
    return 0;
}
