/*
 * Checks how a ShellExecuteW code becomes an ok flag and a message. The first two tests hand codes
 * straight to shellOpenResultFor and open nothing; the last two go through shellOpen, and the
 * success case needs shell_open_target.exe beside the test program.
 */
#include "platform/win32/shell_open.h"
#include "support/check.h"
#include "support/system_program.h"

TEST_CASE(resultsAboveThirtyTwoAreSuccess)
{
    struct Case {
        std::intptr_t result;
        bool ok;
        std::string message;
    };
    // 33 and 32 sit on either side of the limit: 33 succeeds with an empty message, 32 is the
    // highest code that fails.
    const Case cases[]{
        {33, true, ""},
        {42, true, ""},
        {32, false, "Could not open \"X\" (ShellExecuteW code 32)."},
        {2, false, "Could not open \"X\" (ShellExecuteW code 2)."},
        {0, false, "Could not open \"X\" (ShellExecuteW code 0)."},
    };
    for (const Case& c : cases) {
        const ShellOpenResult result = shellOpenResultFor(L"X", c.result);
        CHECK_EQ(result.ok, c.ok);
        CHECK_EQ(result.errorMessage, c.message);
    }
}

TEST_CASE(failureMessageCarriesTheAddressAsUtf8)
{
    const ShellOpenResult result
        = shellOpenResultFor(L"https://quorvel.example/ru/feedback/?q=\u00e9\u0436", 31);
    CHECK_EQ(result.errorMessage,
        std::string("Could not open \"https://quorvel.example/ru/feedback/?q=\xC3\xA9\xD0\xB6\" "
                    "(ShellExecuteW code 31)."));
}

TEST_CASE(openingAMissingFileFailsWithTheSystemsCode)
{
    // The folder exists and only the file is absent, hence code 2, file not found, and not 3, path
    // not found.
    const std::wstring missing = freshTemporaryFolder(L"korvane-shell") + L"\\missing.korvane";
    const ShellOpenResult result = shellOpen(missing);
    CHECK(!result.ok);
    CHECK(result.errorMessage.starts_with("Could not open \""));
    CHECK(result.errorMessage.ends_with("\" (ShellExecuteW code 2)."));
}

TEST_CASE(openingAProgramSucceeds)
{
    const ShellOpenResult result = shellOpen(programFolder() + L"shell_open_target.exe");
    CHECK(result.ok);
    CHECK_EQ(result.errorMessage, std::string());
}
