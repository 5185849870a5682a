#include "di/wifi_source_choice.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// On Linux the kernel is read unless the report program is asked for by name.
TEST(WifiSourceChoice, OnlyNetshSelectsTheReportProgram)
{
    const struct {
        QString requested;
        WifiSourceChoice expected;
    } cases[] = {
        {u""_s, WifiSourceChoice::nl80211},
        {u"nl80211"_s, WifiSourceChoice::nl80211},
        {u"netsh"_s, WifiSourceChoice::reportProgram},
        {u"NETSH"_s, WifiSourceChoice::nl80211},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.requested.toStdString());
        EXPECT_EQ(wifiSourceChoice(item.requested), item.expected);
    }
}
