#include "platform/nl80211/nl80211_status_source.h"

#include "logic/models/first_outcome_promise.h"

#include <QTimer>

#include <exception>
#include <stdexcept>
#include <thread>
#include <utility>

namespace {

std::exception_ptr noAnswer()
{
    return std::make_exception_ptr(std::runtime_error(nl80211NoAnswerText()));
}

} // namespace

Nl80211StatusSource::Nl80211StatusSource(OpenNl80211Channel open)
    : reading_(std::make_shared<Reading>(std::move(open)))
{
}

QFuture<WifiStatus> Nl80211StatusSource::status()
{
    if (status_.isRunning()) {
        return status_;
    }
    if (reading_->underWay) {
        return QtFuture::makeExceptionalFuture<WifiStatus>(noAnswer());
    }
    // Settled by the reading's thread when it is done, or by the time limit
    // when that comes first.
    auto pending = std::make_shared<FirstOutcomePromise<WifiStatus>>();
    reading_->underWay = true;
    try {
        std::thread([reading = reading_, pending] {
            // The reading is over before its status is settled, so that a poll
            // that finds the status settled finds the reader free as well.
            try {
                WifiStatus status = reading->reader.read();
                reading->underWay = false;
                pending->resolve(status);
            } catch (...) {
                reading->underWay = false;
                pending->reject(std::current_exception());
            }
        }).detach();
    } catch (...) {
        reading_->underWay = false;
        throw;
    }
    status_ = pending->future();
    QTimer::singleShot(nl80211AnswerTimeLimit, &timeLimits_, [pending] { pending->reject(noAnswer()); });
    return status_;
}
