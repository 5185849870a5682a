// The running program's end of the hand-over socket, in process: a whole
// request is answered and its tokens arrive; a request that trickles in one
// byte at a time, or is not one of ours, never holds up the event loop and
// is dropped; the socket file goes with the listener only while it is still
// the listener's own.

#include "activation_listener.h"
#include "local_socket.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <poll.h>
#include <sys/stat.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A client of the socket on a thread of its own, so that the event loop runs
// on the test's thread meanwhile: sends the bytes, pausing between chunks,
// then waits for the answer or the end of the connection.
class Client {
public:
    Client(const QString& path, QByteArray bytes, qsizetype chunkSize, std::chrono::milliseconds pause)
        : thread_([this, path, bytes, chunkSize, pause] { run(path, bytes, chunkSize, pause); })
    {
    }
    ~Client() { thread_.join(); }

    bool finished() const { return finished_; }
    // What came back before the listener closed the connection.
    const QByteArray& reply() const { return reply_; }
    // Whether the listener closed the connection before the whole request was sent.
    bool cutOff() const { return cutOff_; }

private:
    void run(
        const QString& path, const QByteArray& bytes, qsizetype chunkSize, std::chrono::milliseconds pause)
    {
        sockaddr_un address{};
        const Descriptor connection(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (localSocketAddress(path, address)
            && ::connect(connection.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address))
                == 0) {
            for (qsizetype sent = 0; sent < bytes.size(); sent += chunkSize) {
                if (sent > 0) {
                    std::this_thread::sleep_for(pause);
                }
                const QByteArray chunk = bytes.mid(sent, chunkSize);
                if (::send(connection.get(), chunk.constData(), size_t(chunk.size()), MSG_NOSIGNAL)
                    != chunk.size()) {
                    cutOff_ = true;
                    break;
                }
            }
            char buffer[64];
            ssize_t received = 0;
            pollfd waiting{connection.get(), POLLIN, 0};
            while (::poll(&waiting, 1, 5000) > 0
                && (received = ::recv(connection.get(), buffer, sizeof(buffer), 0)) > 0) {
                reply_.append(buffer, received);
            }
        }
        finished_ = true;
    }

    QByteArray reply_;
    bool cutOff_ = false;
    std::atomic<bool> finished_ = false;
    std::thread thread_;
};

class ActivationListenerTest : public testing::Test {
protected:
    QString socketPath() const { return runtime_.filePath(QStringLiteral("korvane-test.socket")); }

    // Runs the event loop until the client is done, timing the longest
    // stretch in which the loop did not get round to a 10 ms timer.
    qint64 serveUntilFinished(const Client& client)
    {
        QElapsedTimer sinceTick;
        sinceTick.start();
        qint64 longestGap = 0;
        QTimer tick;
        QObject::connect(
            &tick, &QTimer::timeout, [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
        tick.start(10);
        const QDeadlineTimer deadline(20s);
        while (!client.finished() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        QCoreApplication::processEvents();
        return std::max(longestGap, sinceTick.elapsed());
    }

    QTemporaryDir runtime_;
    std::vector<ActivationRequest> received_;
};

struct WholeRequest {
    const char* name;
    ActivationRequest request;
    qsizetype chunkSize;
};

TEST_F(ActivationListenerTest, aWholeRequestIsAnsweredWithItsTokens)
{
    const WholeRequest cases[] = {
        {"no token", {}, 4096},
        {"a Wayland token", {"wayland-token-1", {}}, 4096},
        {"an X11 startup id", {{}, "korvane-42_TIME123456"}, 4096},
        {"both, in pieces arriving within the limit", {"wayland-token-2", "id_TIME7"}, 10},
    };
    const ActivationListener listener(
        socketPath(), [this](const ActivationRequest& request) { received_.push_back(request); });
    for (const WholeRequest& each : cases) {
        SCOPED_TRACE(each.name);
        received_.clear();
        const Client client(socketPath(), each.request.encode(), each.chunkSize, 5ms);
        serveUntilFinished(client);
        EXPECT_EQ(client.reply(), QByteArray(ActivationRequest::answer));
        ASSERT_EQ(received_.size(), 1u);
        EXPECT_EQ(received_[0].xdgActivationToken, each.request.xdgActivationToken);
        EXPECT_EQ(received_[0].desktopStartupId, each.request.desktopStartupId);
    }
}

TEST_F(ActivationListenerTest, aRequestTricklingInNeverHoldsUpTheWindowAndIsDropped)
{
    bool activated = false;
    const ActivationListener listener(
        socketPath(), [&activated](const ActivationRequest&) { activated = true; });
    // A byte every 300 ms: the whole request would take 3 s.
    const Client client(socketPath(), ActivationRequest{}.encode(), 1, 300ms);
    const qint64 longestGap = serveUntilFinished(client);
    RecordProperty("longestStandstillMs", int(longestGap));
    // Without the bound the loop stood still for the whole trickle.
    EXPECT_LT(longestGap, 700);
    EXPECT_FALSE(activated);
    EXPECT_TRUE(client.cutOff());
    EXPECT_TRUE(client.reply().isEmpty());
}

TEST_F(ActivationListenerTest, whatIsNotOurRequestIsDroppedUnanswered)
{
    const QByteArray notOurs[] = {
        "hello\n\n",
        "activate\nHOME=/tmp\n\n",
        "activate\nXDG_ACTIVATION_TOKEN=has space\n\n",
        QByteArray(3 * ActivationRequest::maximumSize, 'a'),
    };
    bool activated = false;
    const ActivationListener listener(
        socketPath(), [&activated](const ActivationRequest&) { activated = true; });
    for (const QByteArray& bytes : notOurs) {
        SCOPED_TRACE(bytes.left(40).toStdString());
        const Client client(socketPath(), bytes, 4096, 0ms);
        serveUntilFinished(client);
        EXPECT_TRUE(client.reply().isEmpty());
    }
    EXPECT_FALSE(activated);
}

TEST_F(ActivationListenerTest, theSocketFileGoesWithTheListenerOnlyWhileItIsItsOwn)
{
    const QByteArray path = QFile::encodeName(socketPath());
    std::optional<ActivationListener> listener(std::in_place, socketPath(), [](const ActivationRequest&) {});
    struct stat status { };
    ASSERT_EQ(::lstat(path.constData(), &status), 0);
    listener.reset();
    EXPECT_NE(::lstat(path.constData(), &status), 0);

    // Another program's socket at the path by the time this one goes.
    listener.emplace(socketPath(), [](const ActivationRequest&) {});
    ASSERT_EQ(::unlink(path.constData()), 0);
    sockaddr_un address{};
    ASSERT_TRUE(localSocketAddress(socketPath(), address));
    const Descriptor other(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    ASSERT_EQ(::bind(other.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    listener.reset();
    EXPECT_EQ(::lstat(path.constData(), &status), 0);
}

} // namespace
