#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

struct nl_sock;
struct nlmsghdr;

// A generic-netlink socket to the kernel, and the id of its nl80211 family,
// both set up once when the session opens. The kernel answers a dump within
// the receive calls, so a dump is complete when dump() returns.
//
// Failures throw std::runtime_error worded for the user ("Reading the Wi-Fi
// state from the kernel failed: ..."); after one the session should be
// opened anew, since replies of the failed request may still be queued.
class Nl80211Session {
public:
    Nl80211Session();
    ~Nl80211Session();
    Nl80211Session(const Nl80211Session&) = delete;
    Nl80211Session& operator=(const Nl80211Session&) = delete;

    // False on a kernel without nl80211 (no wireless driver loaded).
    bool familyPresent() const { return familyId_.has_value(); }

    // Asks for a dump of command, for one interface when interfaceIndex is
    // given, and hands each reply to visit. Only while familyPresent().
    void dump(std::uint8_t command, std::optional<std::uint32_t> interfaceIndex,
        const std::function<void(nlmsghdr*)>& visit);

private:
    struct SocketDeleter {
        void operator()(nl_sock* socket) const;
    };

    std::unique_ptr<nl_sock, SocketDeleter> socket_;
    std::optional<int> familyId_;
};
