/*
 * Checks that system files are taken from the system folder, both as a path and as a loaded
 * library. The last test puts a library beside the test program and compares SystemLibrary with a
 * plain load of the same name.
 */
#include "platform/win32/system_folder.h"
#include "support/check.h"
#include "support/system_program.h"
#include "win32/system_library.h"

#include <cwctype>

namespace {

std::wstring lower(std::wstring text)
{
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

} // namespace

TEST_CASE(systemFolderPathNamesTheSystemCopyOfNetsh)
{
    const std::wstring path = systemFolderPath(L"netsh.exe");
    CHECK(lower(path).ends_with(L"\\system32\\netsh.exe"));
    // The size test comes first, so the two index reads stay within the string.
    CHECK(path.size() > 3 && path[1] == L':' && path[2] == L'\\');
    CHECK(GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES);
}

TEST_CASE(systemLibraryFindsSystemLibrariesAndTheirExports)
{
    const SystemLibrary advapi32(L"advapi32.dll");
    CHECK(static_cast<bool>(advapi32));
    CHECK(advapi32.function<void (*)()>("RegGetValueW") != nullptr);
    CHECK(advapi32.function<void (*)()>("NoSuchExport") == nullptr);
}

TEST_CASE(systemLibraryIgnoresACopyPlantedBesideTheProgram)
{
    // A library that exists only in the program's folder: a plain load by
    // name finds it there, the system-folder load must not.
    const std::wstring planted = programFolder() + L"korvane_planted.dll";
    CHECK(CopyFileW((programFolder() + L"quorvel_engine.dll").c_str(), planted.c_str(), FALSE));
    {
        const SystemLibrary library(L"korvane_planted.dll");
        CHECK(!library);
    }
    // The control: this load succeeding shows that the copy is a loadable library, so the refusal
    // above came from where SystemLibrary looks.
    const HMODULE plain = LoadLibraryW(L"korvane_planted.dll");
    CHECK(plain != nullptr);
    if (plain != nullptr)
        FreeLibrary(plain);
    // The library is freed first, because Windows does not delete a file that is still loaded as a
    // module.
    DeleteFileW(planted.c_str());
}
