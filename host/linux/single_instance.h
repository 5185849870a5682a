#pragma once

#include "activation_request.h"
#include "local_socket.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <sys/types.h>

class RequestSender;

// One running program per user and settings folder: two would both poll and
// both write the same settings. A lock in the user's runtime folder decides
// which program runs: the first start takes it and holds it for its whole
// life, and the system lets go of it when that program ends in any way, even
// killed. The program holding it listens on a local socket beside the lock
// (ActivationListener), which only carries a later start's request to come
// to the front.
//
// A later start that finds the lock held waits until the running program
// answers its request or ends, whichever comes first: one that is busy or
// stopped for a while still comes to the front once it goes on, and one that
// is closing (or was killed) lets this start go ahead in its place. Either way
// the user gets the window the start was for, and never two programs at once.
//
// Only one start waits at a time: a second lock beside the first marks the
// waiting one, and every further start hands its request to that one (on a
// socket of its own) and ends once that one took it, rather than pile up
// behind it.
//
// Where the runtime folder is not private to the user, nothing is locked: the
// program runs on its own rather than trust a folder others could write.
class SingleInstance {
public:
    enum class Outcome {
        // The running program, or the start already waiting for it, took the
        // request: this start ends without a window.
        handedOver,
        // No program runs: this one is the program from now on.
        running,
        // The program runs but has not answered yet: this start waits on.
        unanswered,
    };

    // The key names the settings folder in use: starts with different keys
    // run side by side.
    explicit SingleInstance(const QByteArray& key);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Decides, waiting up to patienceMs for the running program's answer.
    // After a moment without one it says on standard error that it waits.
    Outcome handOver(const ActivationRequest& request, int patienceMs);

    // Once unanswered: looks again, waiting up to timeoutMs for the answer.
    Outcome keepWaiting(int timeoutMs = 0);

    // Whether this start may end the running program that does not answer:
    // it is a process of this user's that the system lets it signal.
    bool canEndRunningProgram() const;
    // Ends it at once, as it stands; a start that waits then takes its place.
    void endRunningProgram();

    // Where the program that holds the lock listens for requests; empty when
    // this one does not hold it.
    QString listeningPath() const;
    // Where the waiting start listens for further starts' requests; empty
    // when this one does not wait.
    QString waitingPath() const;

private:
    bool tryLock();
    // True once the start already waiting took the request, or never will;
    // false when it went and this start took the waiting lock in its place.
    bool handedToWaitingStart(const ActivationRequest& request, int patienceMs);
    pid_t runningProgram() const;

    QString lockPath_;
    QString socketPath_;
    QString waitingLockPath_;
    QString waitingSocketPath_;
    Descriptor candidate_;
    Descriptor waiting_;
    int lock_ = -1;
    std::unique_ptr<RequestSender> sender_;
};
