// The reader over a kernel of the test's own: a Wi-Fi driver that comes after
// the first reading is found, the family lookups stay at most one a second,
// and a failure makes the next reading start on a new channel.

#include "platform/nl80211/nl80211_reader.h"

#include "../../logic/models/monitor_printing.h"
#include "fake_nl80211_kernel.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

struct ReaderOverFakeKernel {
    ReaderOverFakeKernel() { kernel->setInterfaces({interfaceReply(3)}); }

    WifiStatus readAt(std::chrono::milliseconds time)
    {
        now = std::chrono::steady_clock::time_point(time);
        return reader.read();
    }

    std::shared_ptr<FakeNl80211Kernel> kernel = std::make_shared<FakeNl80211Kernel>();
    std::chrono::steady_clock::time_point now;
    Nl80211Reader reader{kernel->opener(), [this] { return now; }};
};

} // namespace

TEST(Nl80211Reader, FindsAWiFiDriverLoadedAfterTheFirstReading)
{
    ReaderOverFakeKernel test;
    test.kernel->setFamilyPresent(false);
    EXPECT_EQ(test.readAt(0ms), WifiStatus::noAdapter());
    EXPECT_EQ(test.readAt(400ms), WifiStatus::noAdapter());
    EXPECT_EQ(test.readAt(1000ms), WifiStatus::noAdapter());
    EXPECT_EQ(test.kernel->familyLookups(), 2) << "at most one lookup a second";

    test.kernel->setFamilyPresent(true);
    EXPECT_EQ(test.readAt(1900ms), WifiStatus::noAdapter()) << "the next lookup is not due yet";
    // An interface that is not associated: not connected, no longer no adapter.
    EXPECT_EQ(test.readAt(2000ms), WifiStatus::blank());
    EXPECT_EQ(test.readAt(2100ms), WifiStatus::blank());
    EXPECT_EQ(test.kernel->familyLookups(), 3) << "a family found is kept";
    EXPECT_EQ(test.kernel->channelsOpened(), 1);
}

TEST(Nl80211Reader, AfterAFailureTheNextReadingOpensANewChannelAndLooksTheFamilyUpAtOnce)
{
    ReaderOverFakeKernel test;
    EXPECT_EQ(test.readAt(0ms), WifiStatus::blank());

    // The stack unloaded: the family id the channel knows is gone.
    test.kernel->failNextDump("Reading the Wi-Fi state from the kernel failed: Object not found");
    test.kernel->setFamilyPresent(false);
    EXPECT_THROW(test.readAt(100ms), std::runtime_error);
    EXPECT_EQ(test.readAt(200ms), WifiStatus::noAdapter());
    EXPECT_EQ(test.kernel->channelsOpened(), 2);

    // Loaded again.
    test.kernel->setFamilyPresent(true);
    EXPECT_EQ(test.readAt(1200ms), WifiStatus::blank());
    EXPECT_EQ(test.kernel->familyLookups(), 3);
}
