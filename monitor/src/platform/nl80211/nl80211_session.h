#pragma once

#include "platform/nl80211/nl80211_channel.h"

#include <memory>
#include <optional>

struct nl_sock;

// A generic-netlink socket to the kernel, and the id of its nl80211 family.
// The kernel answers a dump within the receive calls, so a dump is complete
// when dump() returns; a receive that waits longer than the answer time limit
// fails.
class Nl80211Session final : public Nl80211Channel {
public:
    Nl80211Session();
    ~Nl80211Session() override;

    bool findFamily() override;
    void dump(std::uint8_t command, std::optional<std::uint32_t> interfaceIndex,
        const std::function<void(nlmsghdr*)>& visit) override;

private:
    struct SocketDeleter {
        void operator()(nl_sock* socket) const;
    };

    std::unique_ptr<nl_sock, SocketDeleter> socket_;
    std::optional<int> familyId_;
};

// A new session, as the source opens it.
std::unique_ptr<Nl80211Channel> openNl80211Session();
