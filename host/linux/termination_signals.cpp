#include "termination_signals.h"

#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler may only write to a descriptor; the event loop reads the
// other end. The pair lives as long as the process.
int signalSocket[2] = {-1, -1};
volatile std::sig_atomic_t closeAsked = 0;

void onTerminationSignal(int signal)
{
    if (closeAsked != 0) {
        // Blocked until this handler returns, then the default action: the
        // process ends as killed by this signal.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    closeAsked = 1;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalSocket[0], &byte, 1);
}

void handleUnlessIgnored(int signal)
{
    struct sigaction current { };
    if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) {
        return;
    }
    struct sigaction action { };
    action.sa_handler = &onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

} // namespace

void closeOnTerminationSignals(QWidget& window)
{
    if (signalSocket[0] == -1 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSocket) != 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(signalSocket[1], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        char byte = 0;
        [[maybe_unused]] const ssize_t received = ::read(signalSocket[1], &byte, 1);
        window.close();
    });
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        handleUnlessIgnored(signal);
    }
}
