#pragma once

#include "activation_request.h"

#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QString>

#include <functional>
#include <sys/types.h>

// The running program's end of the local socket that later starts send their
// request to come to the front on. A request is read as its bytes arrive,
// without ever waiting for them, and must arrive whole within a second: a
// client that sends slowly, or never finishes, costs the window nothing.
class ActivationListener : public QObject {
public:
    // Listens at path, replacing whatever was left there; a path that cannot
    // be listened on leaves the listener deaf.
    ActivationListener(const QString& path, std::function<void(const ActivationRequest&)> onActivate);
    // Removes the socket file, if it is still the one this listener made.
    ~ActivationListener() override;

private:
    void acceptRequests();

    QString path_;
    int listening_ = -1;
    // The socket file this listener made, told apart from one made later at
    // the same path.
    dev_t device_ = 0;
    ino_t inode_ = 0;
    QPointer<QSocketNotifier> notifier_;
    int openRequests_ = 0;
    std::function<void(const ActivationRequest&)> onActivate_;
};
