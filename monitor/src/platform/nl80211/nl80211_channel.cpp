#include "platform/nl80211/nl80211_channel.h"

std::string nl80211NoAnswerText()
{
    return "Reading the Wi-Fi state from the kernel failed: the Wi-Fi driver did not answer within "
        + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(nl80211AnswerTimeLimit).count())
        + " seconds";
}
