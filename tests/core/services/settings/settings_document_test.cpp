#include "services/settings/settings_document.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string nestedArrays(int depth, const std::string& inside = "")
{
    return std::string(std::size_t(depth), '[') + inside + std::string(std::size_t(depth), ']');
}

struct KeptValue {
    const char* name;
    std::string text;
};

class SettingsDocumentKeptValue : public testing::TestWithParam<KeptValue> { };

} // namespace

TEST(SettingsDocument, ReadsTextMembersOnly)
{
    const SettingsDocument document
        = SettingsDocument::fromText(R"({"locale": "de", "themeMode": 2, "n": null, "o": {"locale": "x"}})")
              .value();
    EXPECT_EQ(document.text("locale"), "de");
    EXPECT_EQ(document.text("themeMode"), std::nullopt);
    EXPECT_EQ(document.text("n"), std::nullopt);
    EXPECT_EQ(document.text("missing"), std::nullopt);
}

TEST(SettingsDocument, RepeatedKeyKeepsItsFirstPlaceAndItsLastValue)
{
    const SettingsDocument document = SettingsDocument::fromText(
        "\xEF\xBB\xBF{\"locale\": \"ja\", \"themeMode\": \"dark\", \"locale\": \"ko\"}")
                                          .value();
    EXPECT_EQ(document.text("locale"), "ko");
    EXPECT_EQ(document.toText(), "{\n  \"locale\": \"ko\",\n  \"themeMode\": \"dark\"\n}");
}

// Valid JSON that the JSON library cannot hold: the member is written back
// as it was read, and the members around it stay readable.
TEST_P(SettingsDocumentKeptValue, IsWrittenBackAsReadBesideTheReadableMembers)
{
    const std::string value = GetParam().text;
    SettingsDocument document = SettingsDocument::fromText(
        "{\"locale\": \"de\",\n\"odd\" :  " + value + " , \"themeMode\": \"dark\"}")
                                    .value();
    EXPECT_EQ(document.text("locale"), "de");
    EXPECT_EQ(document.text("odd"), std::nullopt);
    document.setText("themeMode", "light");
    const std::string written = document.toText();
    EXPECT_EQ(written, "{\n  \"locale\": \"de\",\n  \"odd\": " + value + ",\n  \"themeMode\": \"light\"\n}");
    EXPECT_EQ(SettingsDocument::fromText(written).value().toText(), written);
}

INSTANTIATE_TEST_SUITE_P(Values, SettingsDocumentKeptValue,
    testing::Values(KeptValue{"numberBeyondDouble", "1e400"}, KeptValue{"negativeBeyondDouble", "-1.5E+309"},
        KeptValue{"longInteger", "1" + std::string(400, '0')}, KeptValue{"loneHighSurrogate", R"("\ud800")"},
        KeptValue{"loneLowSurrogate", R"("a\uDC00b")"}, KeptValue{"highSurrogateBeforeText", R"("\ud83dx")"},
        KeptValue{"nested", "{\n    \"list\": [1, 2e999],\n    \"s\": \"\\udfff\"\n  }"}),
    [](const testing::TestParamInfo<KeptValue>& param) { return std::string(param.param.name); });

TEST(SettingsDocument, ReadsWhatTheLibraryHoldsAsBefore)
{
    // A number too small for a double reads as zero; a surrogate pair is one
    // character; the largest double is no overflow.
    const SettingsDocument document = SettingsDocument::fromText(
        R"({"tiny": 1e-400, "pair": "\ud83d\ude00", "max": 1.7976931348623157e308})")
                                          .value();
    EXPECT_EQ(document.text("pair"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(document.toText(),
        "{\n  \"tiny\": 0.0,\n  \"pair\": \"\xF0\x9F\x98\x80\",\n  \"max\": 1.7976931348623157e+308\n}");
}

TEST(SettingsDocument, KeyThatCannotBeReadIsKeptAsWritten)
{
    SettingsDocument document = SettingsDocument::fromText(R"({"\ud800": 1, "locale": "de"})").value();
    document.setText("locale", "fr");
    EXPECT_EQ(document.toText(), "{\n  \"\\ud800\": 1,\n  \"locale\": \"fr\"\n}");
}

TEST(SettingsDocument, SettingAMemberKeptAsWrittenReplacesIt)
{
    SettingsDocument document = SettingsDocument::fromText(R"({"locale": 1e400})").value();
    document.setText("locale", "de");
    EXPECT_EQ(document.text("locale"), "de");
    EXPECT_EQ(document.toText(), "{\n  \"locale\": \"de\"\n}");
}

TEST(SettingsDocument, NestingUpToTheBoundLoads)
{
    // The object itself is the first level.
    const std::string deepest = nestedArrays(SettingsDocument::maxNesting - 1, "1");
    const SettingsDocument document
        = SettingsDocument::fromText("{\"deep\": " + deepest + ", \"locale\": \"de\"}").value();
    EXPECT_EQ(document.text("locale"), "de");
    EXPECT_FALSE(document.toText().empty());
}

TEST(SettingsDocument, NestingBeyondTheBoundIsUnreadable)
{
    for (const int depth : {SettingsDocument::maxNesting, 100000, 2000000}) {
        EXPECT_FALSE(
            SettingsDocument::fromText("{\"locale\": \"de\", \"deep\": " + nestedArrays(depth) + "}"))
            << depth;
    }
}

TEST(SettingsDocument, NulByteMakesTheTextUnreadable)
{
    // The JSON library alone would stop reading at the NUL and take the rest
    // for nothing.
    using namespace std::string_literals;
    for (const std::string& text :
        {"{\"locale\": \"de\"}\0{\"locale\": \"x\"}"s, "{\"locale\": \"d\0e\"}"s}) {
        EXPECT_FALSE(SettingsDocument::fromText(text)) << text;
    }
}

TEST(SettingsDocument, MalformedTextStaysUnreadableWhenItsOnlyFaultIsHidden)
{
    // Each holds a token the loader must set aside; the rest is still broken.
    for (const std::string text : {R"({"a": 1e400 "b": 1})", R"({"a": "\ud800)", R"({"a": 1e400e5})",
             R"({"a": 01e400})", R"({"a": 1e400,})", "[1e400]", R"("\ud800")"}) {
        EXPECT_FALSE(SettingsDocument::fromText(text)) << text;
    }
}

TEST(SettingsDocument, TextCutOffBeforeItsEndLooksUnfinished)
{
    using namespace std::string_literals;
    const std::string whole = "\xEF\xBB\xBF{\n  \"locale\": \"de\",\n  \"themeMode\": \"dark\"\n}";
    // Every cut a writer in place can leave for a moment, the byte-order
    // mark aside: nothing yet, and each prefix of the object.
    for (std::size_t length = 3; length < whole.size(); ++length) {
        EXPECT_TRUE(SettingsDocument::looksUnfinished(whole.substr(0, length))) << length;
    }
    EXPECT_TRUE(SettingsDocument::looksUnfinished(""));
    // Space reserved and not filled yet.
    EXPECT_TRUE(SettingsDocument::looksUnfinished("{\"locale\": \"de\"}\0\0\0"s));
    EXPECT_TRUE(SettingsDocument::looksUnfinished("\0\0\0"s));

    for (const std::string& text : {whole, "[\"locale\""s, "\"de"s, "x"s, "{\"locale\": \"de\"}}"s,
             "{\"locale\": \"d\0e"s, "{\"deep\": " + std::string(100000, '[')}) {
        EXPECT_FALSE(SettingsDocument::looksUnfinished(text)) << text;
    }
}
