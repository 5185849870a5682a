#pragma once

// What the view tests of the home screen share: a report source of their
// own, report texts in the shape the parser reads, and a root scope with the
// start-up products put in.

#include "../../../core/app/shell/quorvel_test_scope.h"

#include "app/app_providers/app_providers.h"
#include "app/bootstrap/memory_settings_service.h"
#include "app/locale/quorvel_locale_controller.h"
#include "app/quorvel_app/quorvel_app.h"
#include "di/korvane_providers.h"
#include "logic/models/reading_error.h"
#include "logic/models/wlan_source.h"
#include "state/provider_container.h"
#include "ui/home_view/korvane_home.h"

#include <QFuture>
#include <QString>
#include <QTest>

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

// Hands out the queued reports one per call, repeating the last; or fails
// with the reading error while one is set.
class FakeWlanSource final : public WlanSource {
public:
    QFuture<QString> interfaces() override
    {
        ++calls;
        if (failure) {
            return QtFuture::makeExceptionalFuture<QString>(
                std::make_exception_ptr(ReadingFailure(*failure)));
        }
        if (reports.size() > 1) {
            QString next = reports.front();
            reports.pop_front();
            return QtFuture::makeReadyFuture(next);
        }
        return QtFuture::makeReadyFuture(reports.empty() ? QString() : reports.front());
    }

    std::deque<QString> reports;
    std::optional<ReadingError> failure;
    int calls = 0;
};

struct ReportFields {
    std::optional<QString> ssid = QStringLiteral("HomeNet 5G");
    std::optional<QString> bssid = QStringLiteral("9c:53:22:aa:bb:cc");
    std::optional<int> signal = 87;
    // Absent by default, as in the reports of Windows before 11 24H2.
    std::optional<int> rssi = std::nullopt;
    std::optional<QString> rx = QStringLiteral("866.7");
    std::optional<QString> tx = QStringLiteral("702");
};

// An English interface report with the fields given; absent ones are left out.
inline QString interfaceReport(const ReportFields& fields)
{
    QString text = QStringLiteral("There is 1 interface on the system:\n\n"
                                  "    Name                   : Wi-Fi\n"
                                  "    State                  : connected\n");
    if (fields.ssid) {
        text += QStringLiteral("    SSID                   : ") + *fields.ssid + QLatin1Char('\n');
    }
    if (fields.bssid) {
        text += QStringLiteral("    BSSID                  : ") + *fields.bssid + QLatin1Char('\n');
    }
    text += QStringLiteral("    Channel                : 44\n");
    if (fields.rx) {
        text += QStringLiteral("    Receive rate (Mbps)    : ") + *fields.rx + QLatin1Char('\n');
    }
    if (fields.tx) {
        text += QStringLiteral("    Transmit rate (Mbps)   : ") + *fields.tx + QLatin1Char('\n');
    }
    if (fields.signal) {
        text += QStringLiteral("    Signal                 : %1%\n").arg(*fields.signal);
    }
    if (fields.rssi) {
        text += QStringLiteral("    Rssi                   : %1\n").arg(*fields.rssi);
    }
    return text;
}

inline QString disconnectedReport()
{
    return QStringLiteral(
        "There is 1 interface on the system:\n\n    Name : Wi-Fi\n    State : disconnected\n");
}

// What netsh prints without a wireless adapter: not one colon.
inline QString noAdapterReport()
{
    return QStringLiteral("There is no wireless interface on the system.\n");
}

// What netsh of Windows 11 24H2 prints while location access is off.
inline QString locationOffReport()
{
    return QStringLiteral(
        "There is 1 interface on the system:\n\n"
        "Network shell commands need location permission to access WLAN information.\n\n"
        "Here is the URI for the Location page in the Settings app: ms-settings:privacy-location\n"
        "Function WlanQueryInterface returns error 5:\nAccess is denied.\n");
}

// statusSource, when given, reads the status in place of the report source.
inline std::vector<Override> viewOverrides(std::shared_ptr<FakeWlanSource> source,
    QuorvelLocale locale = QuorvelLocale::en, std::shared_ptr<SettingsService> settings = nullptr,
    std::shared_ptr<WifiStatusSource> statusSource = nullptr)
{
    if (!settings) {
        settings = std::make_shared<MemorySettingsService>(QStringLiteral("view test"));
    }
    std::vector<Override> overrides;
    overrides.push_back(appSpecProvider.overrideWithValue(quorvelTestSpec()));
    overrides.push_back(settingsServiceProvider.overrideWithValue(std::move(settings)));
    overrides.push_back(wlanSourceProvider.overrideWithValue(std::shared_ptr<WlanSource>(std::move(source))));
    overrides.push_back(wifiStatusSourceProvider.overrideWithValue(std::move(statusSource)));
    overrides.push_back(fixedLocale(locale));
    return overrides;
}

// The root view's content as the program builds it: the frame around the
// home screen.
inline std::unique_ptr<QWidget> frameAroundHome(ProviderContainer& container)
{
    return std::make_unique<QuorvelApp>(
        container, [](ProviderContainer& inner) { return std::make_unique<KorvaneHome>(inner); });
}

// One measurement, waited for until its state is published.
inline bool pollOnce(ProviderContainer& container)
{
    QFuture<void> done = container.controller(korvaneProvider).poll();
    return QTest::qWaitFor([&] { return done.isFinished(); }, 2000);
}
