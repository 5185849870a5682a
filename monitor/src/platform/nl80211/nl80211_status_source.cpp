#include "platform/nl80211/nl80211_status_source.h"

#include "platform/nl80211/nl80211_poll.h"

#include <exception>

QFuture<WifiStatus> Nl80211StatusSource::status()
{
    try {
        return QtFuture::makeReadyFuture(read());
    } catch (const std::exception&) {
        session_.reset();
        return QtFuture::makeExceptionalFuture<WifiStatus>(std::current_exception());
    }
}

WifiStatus Nl80211StatusSource::read()
{
    if (!session_) {
        session_ = std::make_unique<Nl80211Session>();
    }
    if (!session_->familyPresent()) {
        return WifiStatus::noAdapter();
    }
    return readNl80211Status(
        [this](std::uint8_t command, std::optional<std::uint32_t> interfaceIndex,
            const std::function<void(nlmsghdr*)>& visit) { session_->dump(command, interfaceIndex, visit); });
}
