/*
 * Checks the two link builders against full expected addresses. Each suite pairs a case struct
 * with a parameterised fixture: TEST_P holds the one comparison and INSTANTIATE_TEST_SUITE_P feeds
 * it the rows, so a new input needs only a new row. The last test chains both functions, passing
 * the feedback address on as the address to be tracked.
 */
#include "analytics/quorvel_feedback_url.h"
#include "analytics/quorvel_tracked_url.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Only id, version and url vary between the tests; the name, the maker and the default sizes are
// fillers that appear in no expected address.
AppSpec appWith(
    const QString& id, const QString& version, const QString& url = QStringLiteral("https://a.example"))
{
    return AppSpec{id, QStringLiteral("Name"), version, QStringLiteral("Maker"), url, QSizeF(), QSizeF()};
}

// Texts are UTF-8 and decoded in the test. As expected is the whole address, the order of the
// parameters counts too; version is given without the v that the campaign value carries.
struct TrackedCase {
    const char* id;
    const char* version;
    const char* address;
    const char* medium;
    const char* expected;
};

struct FeedbackCase {
    const char* site;
    const char* language;
    const char* expected;
};

} // namespace

class TrackedUrl : public testing::TestWithParam<TrackedCase> { };

TEST_P(TrackedUrl, AppendsTheThreeEncodedParameters)
{
    const TrackedCase& c = GetParam();
    // Converted to std::string so that the contents, not the pointers, are compared with expected.
    EXPECT_EQ(quorvelTrackedUrl(appWith(QString::fromUtf8(c.id), QString::fromUtf8(c.version)),
                  QString::fromUtf8(c.address), QString::fromUtf8(c.medium))
                  .toStdString(),
        c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackedUrl,
    testing::Values(
        TrackedCase{"korvane", "0.1.0", "https://quorvel.example/feedback/", "footer",
            "https://quorvel.example/feedback/?utm_source=korvane&utm_medium=footer&utm_campaign=v0.1.0"},
        TrackedCase{"korvane", "0.1.0", "https://quorvel.example", "about",
            "https://quorvel.example?utm_source=korvane&utm_medium=about&utm_campaign=v0.1.0"},
        // An existing query is continued, a "?" anywhere counts.
        TrackedCase{"korvane", "0.1.0", "https://a.example/p?x=1", "footer",
            "https://a.example/p?x=1&utm_source=korvane&utm_medium=footer&utm_campaign=v0.1.0"},
        TrackedCase{"korvane", "0.1.0", "https://a.example/#q?", "m",
            "https://a.example/#q?&utm_source=korvane&utm_medium=m&utm_campaign=v0.1.0"},
        // Space as "+", UTF-8 bytes in upper-case hex, unreserved characters kept.
        TrackedCase{"my app", "2.0 beta", "https://a.example", "caf\xC3\xA9 bar",
            "https://a.example?utm_source=my+app&utm_medium=caf%C3%A9+bar&utm_campaign=v2.0+beta"},
        TrackedCase{"AZaz09-._~", "1", "https://a.example", "a&b=c/d?e+f%",
            "https://a.example?utm_source=AZaz09-._~&utm_medium=a%26b%3Dc%2Fd%3Fe%2Bf%25&utm_campaign=v1"},
        TrackedCase{"\xE6\x97\xA5", "1", "https://a.example", "",
            "https://a.example?utm_source=%E6%97%A5&utm_medium=&utm_campaign=v1"}));

class FeedbackUrl : public testing::TestWithParam<FeedbackCase> { };

TEST_P(FeedbackUrl, PutsTheLanguageBeforeTheFeedbackPageExceptForEnglish)
{
    const FeedbackCase& c = GetParam();
    // The site travels as the url of the AppSpec, not as an argument of its own.
    EXPECT_EQ(quorvelFeedbackUrl(
                  appWith(QStringLiteral("korvane"), QStringLiteral("0.1.0"), QString::fromUtf8(c.site)),
                  QString::fromUtf8(c.language))
                  .toStdString(),
        c.expected);
}

// Slashes ending the site, one or three, must leave a single one before the path, and en adds no
// language level.
INSTANTIATE_TEST_SUITE_P(Cases, FeedbackUrl,
    testing::Values(FeedbackCase{"https://quorvel.example", "en", "https://quorvel.example/feedback/"},
        FeedbackCase{"https://quorvel.example", "de", "https://quorvel.example/de/feedback/"},
        FeedbackCase{"https://quorvel.example/", "ko", "https://quorvel.example/ko/feedback/"},
        FeedbackCase{"https://quorvel.example///", "en", "https://quorvel.example/feedback/"}));

TEST(QuorvelLinks, FooterLinkOfThisProductCarriesTheVersionWithAV)
{
    const AppSpec app = appWith(
        QStringLiteral("korvane"), QStringLiteral("0.1.0"), QStringLiteral("https://quorvel.example/"));
    // The site's last slash is not doubled, de comes before feedback/, and as that address has no
    // query yet, the parameters start with "?".
    EXPECT_EQ(quorvelTrackedUrl(app, quorvelFeedbackUrl(app, QStringLiteral("de")), QStringLiteral("footer")),
        QStringLiteral(
            "https://quorvel.example/de/feedback/?utm_source=korvane&utm_medium=footer&utm_campaign=v0.1.0"));
}
