/*
 * Checks which installer language is read when the user's and the machine's registry roots hold
 * different kinds of values. Each case starts from two cleared roots, writes its values through
 * reg.exe and compares the answer with the expected one. The registry is shared by all cases, so
 * clearing has to come before writing, and once more at the end.
 */
#include "platform/win32/installer_language_registry.h"
#include "support/check.h"
#include "support/system_program.h"

#include <optional>
#include <string>
#include <vector>

// The values are written with Wine's own reg.exe, as an installer would leave
// them, and read back through the unit.

namespace {

const std::wstring userKey = L"HKCU\\Software\\Quorvel\\korvane";
const std::wstring machineKey = L"HKLM\\Software\\Quorvel\\korvane";

// The quotes keep leading and trailing white space and let an empty text through as an empty
// value; /f suppresses the overwrite prompt.
std::wstring stringValue(const std::wstring& key, const std::wstring& text)
{
    return L"add " + key + L" /v InstallerLanguage /t REG_SZ /d \"" + text + L"\" /f";
}

std::wstring dwordValue(const std::wstring& key, int number)
{
    return L"add " + key + L" /v InstallerLanguage /t REG_DWORD /d " + std::to_wstring(number) + L" /f";
}

// Deletes the whole key under both roots. Exit codes are ignored, since a key that is already
// absent makes the deletion fail.
void clearBothRoots()
{
    runSystemProgram(L"reg.exe", L"delete " + userKey + L" /f");
    runSystemProgram(L"reg.exe", L"delete " + machineKey + L" /f");
}

struct Case {
    const char* name;
    std::vector<std::wstring> regCommands;
    // No value means nothing was found, which is distinct from an empty string that was found.
    std::optional<std::wstring> expected;
};

} // namespace

TEST_CASE(installerLanguageFollowsTheRegistryRules)
{
    // The two lengths on either side of the limit: 63 characters are still returned, 64 make that
    // root count as having no value.
    const std::wstring sixtyThree(63, L'x');
    const std::wstring sixtyFour(64, L'y');
    const std::vector<Case> cases{
        {"nothing recorded", {}, std::nullopt},
        {"user value wins over machine value",
            {stringValue(userKey, L"English"), stringValue(machineKey, L"Russian")}, L"English"},
        {"machine value when the user has none", {stringValue(machineKey, L"Russian")}, L"Russian"},
        {"white space around the value is removed", {stringValue(userKey, L"  Deutsch\t ")}, L"Deutsch"},
        {"empty user value ends the search", {stringValue(userKey, L""), stringValue(machineKey, L"russian")},
            L""},
        {"63 characters fit", {stringValue(userKey, sixtyThree)}, sixtyThree},
        {"64 characters fail that root",
            {stringValue(userKey, sixtyFour), stringValue(machineKey, L"Russian")}, L"Russian"},
        {"64 characters and no machine value", {stringValue(userKey, sixtyFour)}, std::nullopt},
        {"a number yields nothing", {dwordValue(userKey, 1)}, std::nullopt},
        {"a number under the user's key falls through",
            {dwordValue(userKey, 1), stringValue(machineKey, L"Russian")}, L"Russian"},
    };
    for (const Case& testCase : cases) {
        clearBothRoots();
        bool written = true;
        // After one failed command the remaining ones are skipped.
        for (const std::wstring& command : testCase.regCommands)
            written = written && runSystemProgram(L"reg.exe", command) == 0;
        // A failed setup is reported as such and the case skipped, as its result would say nothing
        // about the reader.
        if (!written) {
            check::fail(__FILE__, __LINE__, std::string("reg.exe could not write: ") + testCase.name);
            continue;
        }
        const auto language = readInstallerLanguageFromRegistry();
        if (language != testCase.expected) {
            check::fail(__FILE__, __LINE__,
                std::string(testCase.name) + ": got "
                    + (language ? check::show(*language) : std::string("nothing")) + ", expected "
                    + (testCase.expected ? check::show(*testCase.expected) : std::string("nothing")));
        }
    }
    clearBothRoots();
}
