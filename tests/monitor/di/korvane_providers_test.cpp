/*
 * Checks how the providers are wired on Linux, from the choice of source to a published state. The
 * source variable is set before a container first reads a provider, and each case uses containers
 * of its own, so no cached object carries a choice over. The last case runs the whole path: a
 * netsh command prints a recorded report, the controller starts, and the parsed reading reaches a
 * listener.
 */
#include "di/korvane_providers.h"

#include "../logic/models/event_loop_wait.h"
#include "../logic/models/monitor_printing.h"
#include "../platform/netsh/report_program_folder.h"
#include "di/wifi_source_choice.h"
#include "platform/netsh/windows_wlan_source.h"
#include "platform/nl80211/nl80211_status_source.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(KorvaneProviders, EachContainerKeepsOneWindowsWlanSource)
{
    ProviderContainer first;
    ProviderContainer second;
    const auto source = first.read(wlanSourceProvider);
    // The pointer stays held through the comparisons below, so equal addresses mean the same
    // object.
    EXPECT_NE(dynamic_cast<WindowsWlanSource*>(source.get()), nullptr);
    EXPECT_EQ(first.read(wlanSourceProvider), source);
    EXPECT_NE(second.read(wlanSourceProvider), source);
}

TEST(KorvaneProviders, TheKernelIsReadUnlessTheReportProgramIsAskedFor)
{
    qunsetenv(wifiSourceVariable);
    ProviderContainer byDefault;
    EXPECT_NE(dynamic_cast<Nl80211StatusSource*>(byDefault.read(wifiStatusSourceProvider).get()), nullptr);

    qputenv(wifiSourceVariable, "netsh");
    ProviderContainer askedForNetsh;
    EXPECT_EQ(askedForNetsh.read(wifiStatusSourceProvider), nullptr);
    qunsetenv(wifiSourceVariable);
}

TEST(KorvaneProviders, MonitorRunsNetshThroughTheDefaultSource)
{
    qputenv(wifiSourceVariable, "netsh");
    ReportProgramFolder programs;
    programs.installNetsh(u"/bin/cat '%1'"_s.arg(
        qEnvironmentVariable("KORVANE_SOURCE_DIR") + u"/tests/fixtures/netsh/de_connected.txt"_s));
    ProviderContainer container;
    EXPECT_EQ(container.read(korvaneProvider), KorvaneState::initial());
    std::vector<KorvaneState> published;
    // Listening begins before start(), so the first state published is the one at index 0.
    auto subscription
        = container.listen(korvaneProvider, [&](const KorvaneState& state) { published.push_back(state); });

    auto& controller = container.controller(korvaneProvider);
    controller.start();
    // Stops the test if nothing arrives, because published[0] would otherwise be read from an
    // empty vector.
    ASSERT_TRUE(runEventsUntil([&] { return !published.empty(); }));
    EXPECT_EQ(published[0].status.ssid, u"FRITZ!Box 7590 XY"_s);
    EXPECT_EQ(published[0].status.rxMbps, 866.7);
    EXPECT_EQ(published[0].samples.size(), 1u);
    EXPECT_TRUE(controller.isRunning());
    qunsetenv(wifiSourceVariable);
}
