#include "platform/win32/bounded_pipe.h"
#include "support/check.h"
#include "support/system_program.h"

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <vector>

// A child's output read through a bounded pipe: all of it up to the limit,
// past the limit nothing, with the pipe closed on the child, and nothing at
// all once the pipe is gone.

namespace {

// Runs cmd.exe's "type" of a file of the given size into the pipe; the
// pipe's outcome.
BoundedPipe::Output typed(std::size_t fileBytes, std::size_t limit)
{
    const std::wstring file = freshTemporaryFolder(L"korvane-bounded-pipe") + L"\\output.txt";
    std::ofstream(std::filesystem::path(file), std::ios::binary) << std::string(fileBytes, 'a');
    BoundedPipe pipe(limit);
    wchar_t folder[MAX_PATH];
    GetSystemDirectoryW(folder, MAX_PATH);
    const std::wstring program = std::wstring(folder) + L"\\cmd.exe";
    std::wstring commandLine = L"\"" + program + L"\" /c type \"" + file + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = pipe.writeEnd();
    PROCESS_INFORMATION process{};
    CHECK(CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
        nullptr, nullptr, &startup, &process));
    std::promise<BoundedPipe::Output> outcome;
    pipe.startReading([&outcome](BoundedPipe::Output output) { outcome.set_value(std::move(output)); });
    auto future = outcome.get_future();
    const bool done = future.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    CHECK(done);
    WaitForSingleObject(process.hProcess, 20000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return done ? future.get() : BoundedPipe::Output{};
}

} // namespace

TEST_CASE(boundedPipeDeliversAllOfAnOutputUpToTheLimit)
{
    const BoundedPipe::Output output = typed(100000, 100000);
    CHECK(!output.tooLarge);
    CHECK_EQ(output.bytes, std::string(100000, 'a'));
}

TEST_CASE(boundedPipeKeepsNothingOfAnOutputPastTheLimit)
{
    const BoundedPipe::Output output = typed(100001, 100000);
    CHECK(output.tooLarge);
    CHECK(output.bytes.empty());
}

// A reading still blocked because a writer keeps the pipe open (a report
// program the system does not let go of) is stopped when the pipe goes: the
// destructor comes back, and its Done is never called, not even when the
// writer lets go afterwards and the blocked reading would have ended.
TEST_CASE(boundedPipeGoneWhileAWriterHoldsItCallsNothingAfterwards)
{
    auto pipe = std::make_unique<BoundedPipe>(1000);
    HANDLE writer = nullptr;
    CHECK(DuplicateHandle(GetCurrentProcess(), pipe->writeEnd(), GetCurrentProcess(), &writer, 0, FALSE,
        DUPLICATE_SAME_ACCESS));
    auto called = std::make_shared<std::atomic<bool>>(false);
    pipe->startReading([called](BoundedPipe::Output) { *called = true; });
    DWORD written = 0;
    CHECK(WriteFile(writer, "partial", 7, &written, nullptr));
    Sleep(100);

    const ULONGLONG before = GetTickCount64();
    pipe.reset();
    CHECK(GetTickCount64() - before < 2000);

    CloseHandle(writer);
    Sleep(300);
    CHECK(!*called);
}

// Closing the program leaves behind every report program that the system
// has not let go of, among them the one of a poll started a moment before,
// whose reading may not have begun yet; their pipes go one after another.
// However many there are, all of them are gone within the close's bound of
// 3 s, which a wait for each pipe's reading in turn would pass.
TEST_CASE(manyBoundedPipesGoneWhileWritersHoldThemAreGoneWithinTheCloseBound)
{
    constexpr int leftBehind = 20;
    std::vector<HANDLE> writers;
    const ULONGLONG before = GetTickCount64();
    for (int i = 0; i < leftBehind; ++i) {
        BoundedPipe pipe(1000);
        HANDLE writer = nullptr;
        CHECK(DuplicateHandle(GetCurrentProcess(), pipe.writeEnd(), GetCurrentProcess(), &writer, 0, FALSE,
            DUPLICATE_SAME_ACCESS));
        writers.push_back(writer);
        pipe.startReading([](BoundedPipe::Output) { });
    }
    const ULONGLONG took = GetTickCount64() - before;
    std::printf("note: %d pipes held by their writers gone in %llu ms\n", leftBehind, took);
    CHECK(took < 3000);

    for (HANDLE writer : writers)
        CloseHandle(writer);
}
