#pragma once

#include "activation_request.h"

#include <QByteArray>
#include <QString>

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
// After a moment without an answer the start says on standard error that it
// waits, and why.
//
// Where the runtime folder is not private to the user, nothing is locked: the
// program runs on its own rather than trust a folder others could write.
class SingleInstance {
public:
    // The key names the settings folder in use: starts with different keys
    // run side by side.
    explicit SingleInstance(const QByteArray& key);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when the running program took the request; this one then ends
    // without a window. Otherwise this program is the one from now on.
    bool handOver(const ActivationRequest& request);

    // Where the program that holds the lock listens for requests; empty when
    // this one does not hold it.
    QString listeningPath() const;

private:
    QString lockPath_;
    QString socketPath_;
    int lock_ = -1;
};
