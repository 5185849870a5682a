#include "single_instance.h"

#include "local_socket.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
// The C library's header of Debian 12 declares these without C linkage.
extern "C" {
#include <sys/pidfd.h>
}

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

} // namespace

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

SingleInstance::SingleInstance(const QByteArray& key)
{
    const QString folder = privateRuntimeFolder();
    if (!folder.isEmpty()) {
        const QByteArray digest = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex();
        const QString base = folder + QStringLiteral("/korvane-") + QString::fromLatin1(digest.left(16));
        lockPath_ = base + QStringLiteral(".lock");
        socketPath_ = base + QStringLiteral(".socket");
        waitingLockPath_ = base + QStringLiteral(".waiting");
        waitingSocketPath_ = base + QStringLiteral(".waiting.socket");
    }
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::listeningPath() const
{
    return lock_ >= 0 ? socketPath_ : QString();
}

QString SingleInstance::waitingPath() const
{
    return waiting_.get() >= 0 ? waitingSocketPath_ : QString();
}

bool SingleInstance::tryLock()
{
    if (::flock(candidate_.get(), LOCK_EX | LOCK_NB) != 0) {
        return false;
    }
    lock_ = candidate_.get();
    // Named for a later start that may have to end this program when it no
    // longer answers; only this user can write the runtime folder.
    const QByteArray processId = QByteArray::number(::getpid()) + '\n';
    if (::ftruncate(lock_, 0) != 0
        || ::pwrite(lock_, processId.constData(), size_t(processId.size()), 0) != processId.size()) {
        std::fputs("Korvane could not note its process in the runtime folder; a later start will not be "
                   "able to end it.\n",
            stderr);
    }
    // This start is the program now; a further start waits for it, if need be.
    waiting_.reset();
    return true;
}

SingleInstance::Outcome SingleInstance::handOver(const ActivationRequest& request, int patienceMs)
{
    sockaddr_un address{};
    if (!localSocketAddress(socketPath_, address)) {
        return Outcome::running;
    }
    candidate_.reset(
        ::open(QFile::encodeName(lockPath_).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (candidate_.get() < 0 || tryLock()) {
        return Outcome::running;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) {
        return Outcome::running;
    }
    waiting_.reset(::open(
        QFile::encodeName(waitingLockPath_).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (waiting_.get() >= 0 && ::flock(waiting_.get(), LOCK_EX | LOCK_NB) != 0
        && handedToWaitingStart(request, patienceMs)) {
        return Outcome::handedOver;
    }
    sender_ = std::make_unique<RequestSender>(address, request.encode());
    const QDeadlineTimer quiet(quietWaitMs);
    const QDeadlineTimer patience(patienceMs);
    bool toldTheUser = false;
    while (!patience.hasExpired()) {
        switch (keepWaiting(lockCheckMs)) {
        case Outcome::handedOver:
            return Outcome::handedOver;
        case Outcome::running:
            return Outcome::running;
        case Outcome::unanswered:
            break;
        }
        if (!toldTheUser && quiet.hasExpired()) {
            std::fputs("Korvane is already running with this settings folder but is not responding. "
                       "Waiting for it; if it exits, this one will open instead.\n",
                stderr);
            toldTheUser = true;
        }
    }
    return Outcome::unanswered;
}

bool SingleInstance::handedToWaitingStart(const ActivationRequest& request, int patienceMs)
{
    // Another start already waits for the running program: it takes this
    // start's request to come to the front, and this one has nothing to add.
    // That start listens only once it shows that it waits, and may become the
    // program or give up before: until it answers, this start asks again, and
    // waits in its place should it go.
    sockaddr_un waitingAddress{};
    if (!localSocketAddress(waitingSocketPath_, waitingAddress)) {
        waiting_.reset();
        return true;
    }
    RequestSender sender(waitingAddress, request.encode());
    const QDeadlineTimer patience(patienceMs + quietWaitMs);
    while (!sender.answered(lockCheckMs)) {
        if (::flock(waiting_.get(), LOCK_EX | LOCK_NB) == 0) {
            return false;
        }
        if (patience.hasExpired()) {
            break;
        }
    }
    waiting_.reset();
    return true;
}

SingleInstance::Outcome SingleInstance::keepWaiting(int timeoutMs)
{
    if (tryLock()) {
        return Outcome::running;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) {
        // The lock cannot be had at all: the program runs on its own.
        waiting_.reset();
        return Outcome::running;
    }
    return sender_->answered(timeoutMs) ? Outcome::handedOver : Outcome::unanswered;
}

pid_t SingleInstance::runningProgram() const
{
    char text[24]{};
    const ssize_t length = ::pread(candidate_.get(), text, sizeof(text) - 1, 0);
    if (length <= 0) {
        return 0;
    }
    const QByteArray digits = QByteArray(text, length).trimmed();
    bool isNumber = false;
    const pid_t processId = pid_t(digits.toInt(&isNumber));
    return isNumber && processId > 1 && processId != ::getpid() ? processId : 0;
}

bool SingleInstance::canEndRunningProgram() const
{
    const pid_t processId = runningProgram();
    if (processId == 0) {
        return false;
    }
    const Descriptor process(::pidfd_open(processId, 0));
    return process.get() >= 0 && ::pidfd_send_signal(process.get(), 0, nullptr, 0) == 0;
}

void SingleInstance::endRunningProgram()
{
    const pid_t processId = runningProgram();
    if (processId == 0) {
        return;
    }
    // Held on to from here: the number can no longer pass to another
    // process. That one still holds the lock, so it is still the program.
    const Descriptor process(::pidfd_open(processId, 0));
    if (process.get() < 0 || tryLock()) {
        return;
    }
    // Killed, since a stopped or hung program would never act on a request
    // to end; its settings reached the disk with each change.
    ::pidfd_send_signal(process.get(), SIGKILL, nullptr, 0);
}
