#include "activation_listener.h"

#include "local_socket.h"

#include <QTimer>

#include <cerrno>
#include <sys/stat.h>

namespace {

// The whole of one request, however its bytes trickle in.
constexpr int requestTimeLimitMs = 1000;
// Requests read at once; more wait in the socket's queue meanwhile.
constexpr int openRequestLimit = 8;

// One request on an accepted connection, read as its bytes arrive: the
// window's thread only ever takes what is already there. The connection goes
// when the request is served, is not one of ours, or has not arrived whole
// within the time limit.
class RequestConnection : public QObject {
public:
    RequestConnection(int fd, const std::function<void(const ActivationRequest&)>& onRequest, QObject* parent)
        : QObject(parent)
        , connection_(fd)
        , onRequest_(onRequest)
        , notifier_(fd, QSocketNotifier::Read, this)
    {
        connect(&notifier_, &QSocketNotifier::activated, this, &RequestConnection::readAvailable);
        QTimer::singleShot(requestTimeLimitMs, this, &RequestConnection::end);
    }

private:
    void readAvailable()
    {
        char chunk[512];
        ssize_t received = 0;
        while ((received = ::recv(connection_.get(), chunk, sizeof(chunk), MSG_DONTWAIT)) > 0) {
            bytes_.append(chunk, received);
            if (bytes_.size() > ActivationRequest::maximumSize) {
                return end();
            }
        }
        if (ActivationRequest::isComplete(bytes_)) {
            if (const auto request = ActivationRequest::decode(bytes_)) {
                onRequest_(*request);
                // A few bytes into an empty socket buffer: never waits.
                ::send(connection_.get(), ActivationRequest::answer, sizeof(ActivationRequest::answer) - 1,
                    MSG_DONTWAIT | MSG_NOSIGNAL);
            }
            return end();
        }
        if (received == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            end();
        }
    }

    void end()
    {
        notifier_.setEnabled(false);
        deleteLater();
    }

    Descriptor connection_;
    std::function<void(const ActivationRequest&)> onRequest_;
    QSocketNotifier notifier_;
    QByteArray bytes_;
};

} // namespace

ActivationListener::ActivationListener(
    const QString& path, std::function<void(const ActivationRequest&)> onActivate)
    : path_(path)
    , onActivate_(std::move(onActivate))
{
    sockaddr_un address{};
    if (!localSocketAddress(path, address)) {
        return;
    }
    // Only the program holding the lock listens here: a socket still at the
    // path was left by one that was killed.
    ::unlink(address.sun_path);
    Descriptor listening(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    struct stat status { };
    if (listening.get() < 0
        || ::bind(listening.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0
        || ::lstat(address.sun_path, &status) != 0 || ::listen(listening.get(), openRequestLimit) != 0) {
        return;
    }
    device_ = status.st_dev;
    inode_ = status.st_ino;
    listening_ = listening.release();
    notifier_ = new QSocketNotifier(listening_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ActivationListener::acceptRequests);
}

ActivationListener::~ActivationListener()
{
    if (listening_ < 0) {
        return;
    }
    ::close(listening_);
    const QByteArray path = QFile::encodeName(path_);
    struct stat status { };
    if (::lstat(path.constData(), &status) == 0 && status.st_dev == device_ && status.st_ino == inode_) {
        ::unlink(path.constData());
    }
}

void ActivationListener::acceptRequests()
{
    while (openRequests_ < openRequestLimit) {
        const int connection = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection < 0) {
            return;
        }
        ++openRequests_;
        auto* request = new RequestConnection(connection, onActivate_, this);
        connect(request, &QObject::destroyed, this, [this] {
            --openRequests_;
            // Gone already while the listener itself is being taken down.
            if (notifier_) {
                notifier_->setEnabled(true);
            }
        });
    }
    notifier_->setEnabled(false);
}
