#include "single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr char activateRequest[] = "activate\n";
constexpr char activatedReply[] = "activated\n";
// How long a start waits for the running program's answer, and the running
// program for a request once connected; only a hung peer ever takes it.
constexpr int answerTimeoutMs = 1500;

class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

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

bool socketAddress(const QString& path, sockaddr_un& address)
{
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) {
        return false;
    }
    address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, encoded.constData(), static_cast<size_t>(encoded.size()));
    return true;
}

bool writeAll(int fd, const char* text, size_t length)
{
    while (length > 0) {
        const ssize_t written = ::send(fd, text, length, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        text += written;
        length -= static_cast<size_t>(written);
    }
    return true;
}

// Reads one line of at most a few bytes, waiting no longer than the answer
// time in all.
QByteArray readLine(int fd)
{
    QByteArray line;
    while (!line.endsWith('\n') && line.size() < 64) {
        pollfd waiting{fd, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, answerTimeoutMs);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        char chunk[64];
        const ssize_t received = ready > 0 ? ::recv(fd, chunk, sizeof(chunk), 0) : -1;
        if (received <= 0) {
            return {};
        }
        line.append(chunk, received);
    }
    return line;
}

// True when a program listens at the address and answered the request.
bool askRunningProgram(const sockaddr_un& address)
{
    const Descriptor connection(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (connection.get() < 0
        || ::connect(connection.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        return false;
    }
    return writeAll(connection.get(), activateRequest, sizeof(activateRequest) - 1)
        && readLine(connection.get()) == activatedReply;
}

} // namespace

SingleInstance::SingleInstance(const QString& key)
{
    const QString folder = privateRuntimeFolder();
    if (!folder.isEmpty()) {
        const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex();
        socketPath_ = folder + QStringLiteral("/korvane-") + QString::fromLatin1(digest.left(16))
            + QStringLiteral(".socket");
    }
}

SingleInstance::~SingleInstance()
{
    if (listening_ >= 0) {
        ::close(listening_);
        ::unlink(QFile::encodeName(socketPath_).constData());
    }
}

bool SingleInstance::handOver(std::function<void()> onActivate)
{
    sockaddr_un address{};
    if (socketPath_.isEmpty() || !socketAddress(socketPath_, address)) {
        return false;
    }
    // Two starts at once must not both find no program and both listen: the
    // lock, released by the system even when its holder crashes, orders them.
    const Descriptor lock(::open(QFile::encodeName(socketPath_ + QStringLiteral(".lock")).constData(),
        O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (lock.get() < 0 || ::flock(lock.get(), LOCK_EX) != 0) {
        return false;
    }
    if (askRunningProgram(address)) {
        return true;
    }
    // Nobody answered: a socket still there is a crashed program's.
    ::unlink(address.sun_path);
    Descriptor listening(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (listening.get() < 0
        || ::bind(listening.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0
        || ::listen(listening.get(), 8) != 0) {
        return false;
    }
    listening_ = listening.release();
    onActivate_ = std::move(onActivate);
    auto* notifier = new QSocketNotifier(listening_, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &SingleInstance::acceptRequest);
    return false;
}

void SingleInstance::acceptRequest()
{
    const Descriptor connection(::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC));
    if (connection.get() < 0 || readLine(connection.get()) != activateRequest) {
        return;
    }
    if (onActivate_) {
        onActivate_();
    }
    writeAll(connection.get(), activatedReply, sizeof(activatedReply) - 1);
}
