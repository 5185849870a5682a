/*
 * Talks to the kernel's nl80211 family over a generic-netlink socket through libnl. The
 * constructor connects and sets the receive timeout, findFamily() stores the family's number, and
 * dump() puts that number in each request and passes the replies to the visitor. Errors from libnl
 * go through fail(), which turns them into a ReadingFailure.
 */
#include "platform/nl80211/nl80211_session.h"

#include <linux/nl80211.h>
#include <netlink/errno.h>
#include <netlink/genl/ctrl.h>
#include <netlink/genl/genl.h>
#include <netlink/msg.h>
#include <netlink/netlink.h>

#include <sys/socket.h>
#include <sys/time.h>

#include <cerrno>
#include <string>

namespace {

// libnl returns its own error numbers, negated. A receive that timed out
// is "try again" to libnl.
[[noreturn]] void fail(int error)
{
    // Both signs arrive here: results of libnl calls are negative, while NLE_NOMEM and
    // nl_syserr2nlerr() are positive.
    const int number = error < 0 ? -error : error;
    if (number == NLE_AGAIN) {
        throw ReadingFailure(nl80211NoAnswer());
    }
    const QString reason = QString::fromUtf8(nl_geterror(number));
    throw ReadingFailure({ReadingError::Kind::kernelReadingFailed, {}, reason,
        QStringLiteral("nl80211: libnl error %1: %2").arg(number).arg(reason)});
}

// Zero and positive results count as success, since some calls return a family number or a byte
// count.
void check(int result)
{
    if (result < 0) {
        fail(result);
    }
}

struct MessageDeleter {
    void operator()(nl_msg* message) const { nlmsg_free(message); }
};

struct CallbackDeleter {
    void operator()(nl_cb* callbacks) const { nl_cb_put(callbacks); }
};

// Bridges libnl's C callback to the visitor, whose address dump() registered as the callback's
// argument. NL_OK tells libnl to go on with the next message.
int visitReply(nl_msg* message, void* visit)
{
    (*static_cast<const std::function<void(nlmsghdr*)>*>(visit))(nlmsg_hdr(message));
    return NL_OK;
}

} // namespace

// Freeing the socket also closes its connection.
void Nl80211Session::SocketDeleter::operator()(nl_sock* socket) const
{
    nl_socket_free(socket);
}

Nl80211Session::Nl80211Session()
    : socket_(nl_socket_alloc())
{
    if (!socket_) {
        fail(NLE_NOMEM);
    }
    // Connecting comes before the timeout because there is no file descriptor to set it on until
    // then. If a step throws, socket_ is already constructed and frees the socket.
    check(genl_connect(socket_.get()));
    const auto limit = std::chrono::duration_cast<std::chrono::microseconds>(nl80211AnswerTimeLimit);
    // 2000 ms is 2000000 microseconds, so 2 s and 0 us. The limit applies to each receive, not to
    // a whole dump.
    const timeval timeout{
        .tv_sec = time_t(limit.count() / 1000000), .tv_usec = suseconds_t(limit.count() % 1000000)};
    if (setsockopt(nl_socket_get_fd(socket_.get()), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout) != 0) {
        fail(nl_syserr2nlerr(errno));
    }
}

Nl80211Session::~Nl80211Session() = default;

bool Nl80211Session::findFamily()
{
    const int id = genl_ctrl_resolve(socket_.get(), NL80211_GENL_NAME);
    // A missing family is an ordinary answer, not a failure; other errors throw.
    if (id == -NLE_OBJ_NOTFOUND) {
        familyId_.reset();
        return false;
    }
    check(id);
    familyId_ = id;
    return true;
}

void Nl80211Session::dump(std::uint8_t command, std::optional<std::uint32_t> interfaceIndex,
    const std::function<void(nlmsghdr*)>& visit)
{
    const std::unique_ptr<nl_msg, MessageDeleter> request(nlmsg_alloc());
    if (!request) {
        fail(NLE_NOMEM);
    }
    // Port and sequence number are left for nl_send_auto() to fill in. The family number must be
    // present, hence findFamily() first.
    if (genlmsg_put(request.get(), NL_AUTO_PORT, NL_AUTO_SEQ, *familyId_, 0, NLM_F_DUMP, command, 0)
        == nullptr) {
        fail(NLE_NOMEM);
    }
    if (interfaceIndex) {
        check(nla_put_u32(request.get(), NL80211_ATTR_IFINDEX, *interfaceIndex));
    }
    // A callback set of its own for each dump keeps the visitor's address out of the socket's set,
    // where it would outlast this call.
    const std::unique_ptr<nl_cb, CallbackDeleter> callbacks(nl_cb_alloc(NL_CB_DEFAULT));
    if (!callbacks) {
        fail(NLE_NOMEM);
    }
    // The const_cast only fits libnl's void* parameter; visitReply casts back to const.
    nl_cb_set(callbacks.get(), NL_CB_VALID, NL_CB_CUSTOM, visitReply,
        const_cast<std::function<void(nlmsghdr*)>*>(&visit));
    check(nl_send_auto(socket_.get(), request.get()));
    // Reads until the dump's end marker, or an error reply.
    check(nl_recvmsgs(socket_.get(), callbacks.get()));
}

std::unique_ptr<Nl80211Channel> openNl80211Session()
{
    return std::make_unique<Nl80211Session>();
}
