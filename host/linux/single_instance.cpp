#include "single_instance.h"

#include "local_socket.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace {

// How long a later start waits for an answer before it says that it waits.
constexpr int quietWaitMs = 1500;
// How often a waiting start looks whether the lock came free.
constexpr int lockCheckMs = 100;

// The user's runtime folder, or a folder of the user's own in the temporary
// folder; empty when neither is private to the user.
QString privateRuntimeFolder()
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty()) {
        folder = QDir::tempPath() + QStringLiteral("/korvane-%1").arg(::getuid());
        ::mkdir(QFile::encodeName(folder).constData(), 0700);
    }
    struct stat status { };
    if (::lstat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode)
        || status.st_uid != ::getuid() || (status.st_mode & 077) != 0) {
        return {};
    }
    return folder;
}

// A later start's side: its request sent to the running program and the
// answer awaited in steps, so that the lock can be looked at in between.
class RequestSender {
public:
    RequestSender(const sockaddr_un& address, QByteArray request)
        : address_(address)
        , request_(std::move(request))
    {
    }

    // Waits up to timeoutMs for the answer; true once it came.
    bool answered(int timeoutMs)
    {
        if (connection_.get() < 0 && !connectAndSend()) {
            ::poll(nullptr, 0, timeoutMs);
            return false;
        }
        pollfd waiting{connection_.get(), POLLIN, 0};
        if (::poll(&waiting, 1, timeoutMs) <= 0) {
            return false;
        }
        char chunk[64];
        const ssize_t received = ::recv(connection_.get(), chunk, sizeof(chunk), MSG_DONTWAIT);
        if (received < 0 && (errno == EAGAIN || errno == EINTR)) {
            return false;
        }
        if (received > 0) {
            answer_.append(chunk, received);
            if (answer_ == ActivationRequest::answer) {
                return true;
            }
            if (QByteArray(ActivationRequest::answer).startsWith(answer_)) {
                return false;
            }
        }
        // Closed without the answer (the program is closing, or did not take
        // the request): ask again on a new connection.
        connection_.reset();
        answer_.clear();
        ::poll(nullptr, 0, timeoutMs);
        return false;
    }

private:
    bool connectAndSend()
    {
        // Not blocking: with the running program stopped and its queue full,
        // connect would otherwise wait for as long as it is stopped, and the
        // lock would not be looked at.
        Descriptor connection(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (connection.get() < 0
            || ::connect(connection.get(), reinterpret_cast<const sockaddr*>(&address_), sizeof(address_))
                != 0
            || ::send(connection.get(), request_.constData(), size_t(request_.size()), MSG_NOSIGNAL)
                != ssize_t(request_.size())) {
            return false;
        }
        connection_.reset(connection.release());
        return true;
    }

    sockaddr_un address_;
    QByteArray request_;
    Descriptor connection_;
    QByteArray answer_;
};

} // namespace

SingleInstance::SingleInstance(const QByteArray& key)
{
    const QString folder = privateRuntimeFolder();
    if (!folder.isEmpty()) {
        const QByteArray digest = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex();
        const QString base = folder + QStringLiteral("/korvane-") + QString::fromLatin1(digest.left(16));
        lockPath_ = base + QStringLiteral(".lock");
        socketPath_ = base + QStringLiteral(".socket");
    }
}

SingleInstance::~SingleInstance()
{
    if (lock_ >= 0) {
        ::close(lock_);
    }
}

QString SingleInstance::listeningPath() const
{
    return lock_ >= 0 ? socketPath_ : QString();
}

bool SingleInstance::handOver(const ActivationRequest& request)
{
    sockaddr_un address{};
    if (!localSocketAddress(socketPath_, address)) {
        return false;
    }
    Descriptor lock(
        ::open(QFile::encodeName(lockPath_).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (lock.get() < 0) {
        return false;
    }
    RequestSender sender(address, request.encode());
    const QDeadlineTimer quiet(quietWaitMs);
    bool toldTheUser = false;
    while (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return false;
        }
        if (sender.answered(lockCheckMs)) {
            return true;
        }
        if (!toldTheUser && quiet.hasExpired()) {
            std::fputs("Korvane already runs for this settings folder but does not answer yet; this start "
                       "waits until it answers, and comes up in its place if it ends.\n",
                stderr);
            toldTheUser = true;
        }
    }
    lock_ = lock.release();
    return false;
}
