#include "platform/win32/bounded_pipe.h"
#include "support/check.h"
#include "support/system_program.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <string>

// A child's output read through a bounded pipe: all of it up to the limit,
// and past the limit nothing, with the pipe closed on the child.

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
