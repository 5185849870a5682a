#include "platform/nl80211/nl80211_status_source.h"

#include <exception>
#include <utility>

namespace {

std::exception_ptr noAnswer()
{
    return std::make_exception_ptr(ReadingFailure(nl80211NoAnswer()));
}

} // namespace

Nl80211StatusSource::Nl80211StatusSource(OpenNl80211Channel open)
    : thread_(std::move(open))
{
    timeLimit_.setSingleShot(true);
    timeLimit_.setInterval(nl80211AnswerTimeLimit);
    QObject::connect(&timeLimit_, &QTimer::timeout, &timeLimit_, [this] { outcome_->reject(noAnswer()); });
}

QFuture<WifiStatus> Nl80211StatusSource::status()
{
    if (status_.isRunning()) {
        return status_;
    }
    if (thread_.busy()) {
        return QtFuture::makeExceptionalFuture<WifiStatus>(noAnswer());
    }
    // Settled by the reading thread when it is done, or by the time limit
    // when that comes first.
    auto outcome = std::make_shared<FirstOutcomePromise<WifiStatus>>();
    thread_.read(outcome);
    status_ = outcome->future();
    outcome_ = std::move(outcome);
    timeLimit_.start();
    return status_;
}
