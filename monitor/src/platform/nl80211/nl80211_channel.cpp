/*
 * Builds the failure for a kernel reply that missed the time limit, quoting that limit.
 */
#include "platform/nl80211/nl80211_channel.h"

ReadingError nl80211NoAnswer()
{
    return {ReadingError::Kind::driverNoAnswer, {}, {},
        QStringLiteral("nl80211: the Wi-Fi driver did not answer within %1 ms")
            .arg(nl80211AnswerTimeLimit.count())};
}
