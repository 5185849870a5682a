/*
 * Keeps one channel across readings and guards the order it needs: open, find the family, then
 * dump. Any exception returns the reader to its initial state.
 */
#include "platform/nl80211/nl80211_reader.h"

#include "platform/nl80211/nl80211_poll.h"
#include "platform/nl80211/radio_block.h"

#include <utility>

Nl80211Reader::Nl80211Reader(OpenNl80211Channel open, Clock now)
    : open_(std::move(open))
    , now_(std::move(now))
{
}

WifiStatus Nl80211Reader::read()
{
    try {
        return readThroughChannel();
    } catch (...) {
        // The flag belongs to the dropped channel: left set, a new channel would be asked for
        // dumps before findFamily(). Clearing the time lets the new one look up at once.
        channel_.reset();
        familyFound_ = false;
        lastLookup_.reset();
        throw;
    }
}

WifiStatus Nl80211Reader::readThroughChannel()
{
    if (!channel_) {
        channel_ = open_();
    }
    if (!familyKnown()) {
        return WifiStatus::noAdapter();
    }
    return readNl80211Status(
        [this](std::uint8_t command, std::optional<std::uint32_t> interfaceIndex,
            const std::function<void(nlmsghdr*)>& visit) { channel_->dump(command, interfaceIndex, visit); },
        [](const QByteArray& interfaceName) { return radioBlocked(interfaceName); });
}

bool Nl80211Reader::familyKnown()
{
    if (familyFound_) {
        return true;
    }
    const auto now = now_();
    // After a failed lookup at 0 ms, a reading at 400 ms gets false without asking the kernel; one
    // at 1000 ms looks again.
    if (lastLookup_ && now - *lastLookup_ < familyLookupInterval) {
        return false;
    }
    lastLookup_ = now;
    familyFound_ = channel_->findFamily();
    return familyFound_;
}
