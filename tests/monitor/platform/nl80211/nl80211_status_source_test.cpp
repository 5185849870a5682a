// The native source against the real kernel of the machine the test runs on.

#include "platform/nl80211/nl80211_status_source.h"

#include "../../logic/models/monitor_printing.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// The kernel has the nl80211 family exactly when its wireless configuration
// layer (cfg80211) is in, loaded or built in; the layer has parameters, so it
// always shows in /sys/module then. This asks the kernel otherwise than the
// source does.
bool kernelHasNl80211()
{
    return QDir(QStringLiteral("/sys/module/cfg80211")).exists();
}

} // namespace

TEST(Nl80211StatusSource, AKernelWithoutNl80211HasNoAdapter)
{
    if (!QDir(QStringLiteral("/sys/module")).exists()) {
        GTEST_SKIP() << "no /sys/module to tell whether this kernel has nl80211";
    }
    Nl80211StatusSource source;
    QFuture<WifiStatus> status = source.status();
    ASSERT_TRUE(status.isFinished());
    if (kernelHasNl80211()) {
        // With Wi-Fi support the answer depends on the machine's radios; it
        // must still be an answer, not a failure.
        EXPECT_NO_THROW(status.result());
        GTEST_SKIP() << "this kernel has nl80211; its status was "
                     << ::testing::PrintToString(status.result());
    }
    EXPECT_EQ(status.result(), WifiStatus::noAdapter());
    // The session and its family lookup are kept: the next poll answers the same.
    EXPECT_EQ(source.status().result(), WifiStatus::noAdapter());
}
