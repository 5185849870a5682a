#pragma once

#include "logic/models/reading_error.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct nlmsghdr;

// What a reading needs of the kernel's nl80211 interface: whether the family
// is there, and dumps of its commands. Nl80211Session is the real one, a
// netlink socket.
//
// Failures throw a ReadingFailure; after one the channel is dropped and a new
// one opened, since replies of the failed request may still be queued.
class Nl80211Channel {
public:
    Nl80211Channel() = default;
    Nl80211Channel(const Nl80211Channel&) = delete;
    Nl80211Channel& operator=(const Nl80211Channel&) = delete;
    virtual ~Nl80211Channel() = default;

    // Looks the nl80211 family up; false on a kernel that has none now (no
    // wireless driver loaded yet, or the stack unloaded).
    virtual bool findFamily() = 0;

    // Asks for a dump of command, for one interface when interfaceIndex is
    // given, and hands each reply to visit. Only after findFamily() found it.
    virtual void dump(std::uint8_t command, std::optional<std::uint32_t> interfaceIndex,
        const std::function<void(nlmsghdr*)>& visit)
        = 0;
};

using OpenNl80211Channel = std::function<std::unique_ptr<Nl80211Channel>()>;

// How long a request may wait for the kernel's answer. A driver that holds
// its lock (during suspend and resume, or after a firmware crash) keeps
// nl80211 from answering; past this the reading fails.
inline constexpr std::chrono::milliseconds nl80211AnswerTimeLimit{2000};

// The failure when the answer did not come in time.
ReadingError nl80211NoAnswer();
