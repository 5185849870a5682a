/*
 * Drives the language setting through the locale controller and checks that the strings provider
 * follows it, both for a direct read and for a listener. The settings are a fake that starts in
 * English.
 */
#include "di/app_strings_provider.h"

#include "../../core/app/locale/fake_settings_service.h"
#include "../../core/app/locale/locale_test_overrides.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(AppStringsProvider, FollowsTheCurrentLanguage)
{
    auto settings = std::make_shared<FakeSettingsService>();
    settings->values[QStringLiteral("locale")] = QStringLiteral("en");
    ProviderContainer container(localeTestOverrides(settings));
    EXPECT_EQ(container.read(appStringsProvider)->statusHeader(), QStringLiteral("Connection"));
    std::vector<const AppStrings*> seen;
    auto subscription
        = container.listen(appStringsProvider, [&](const AppStrings* strings) { seen.push_back(strings); });

    auto& locale = container.controller(quorvelLocaleProvider);
    locale.set(QuorvelLocale::de);
    locale.set(QuorvelLocale::de); // the same language again rebuilds nothing
    locale.set(QuorvelLocale::ko);

    // Three calls to set() give two entries, German and Korean. Comparing pointers works because
    // appStringsFor() returns one object per language.
    EXPECT_EQ(seen, (std::vector{appStringsFor(QuorvelLocale::de), appStringsFor(QuorvelLocale::ko)}));
    EXPECT_EQ(container.read(appStringsProvider)->statusHeader(), QStringLiteral("연결"));
}
