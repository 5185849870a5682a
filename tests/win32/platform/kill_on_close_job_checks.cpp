/*
 * Starts a real system program suspended, admits it to a job and checks that it ends with the job:
 * once when the job goes out of scope, once through endAll. The program's main thread is not
 * resumed here, so it cannot finish its own work and pass the wait that way.
 */
#include "platform/win32/kill_on_close_job.h"
#include "support/check.h"

#include <windows.h>

#include <string>

// A process in a kill-on-close job ends when the job is ended or closed,
// whatever it is doing: here one that has not even begun to run.

namespace {

PROCESS_INFORMATION suspendedSystemProgram()
{
    wchar_t folder[MAX_PATH];
    GetSystemDirectoryW(folder, MAX_PATH);
    const std::wstring path = std::wstring(folder) + L"\\reg.exe";
    // CreateProcessW may write into its command line, so this is a mutable string passed through
    // data(), not a literal.
    std::wstring commandLine = L"\"" + path + L"\" query HKCU";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
        CREATE_NO_WINDOW | CREATE_SUSPENDED, nullptr, nullptr, &startup, &process);
    return process;
}

bool endsWithin(const PROCESS_INFORMATION& process, DWORD milliseconds)
{
    const bool ended = WaitForSingleObject(process.hProcess, milliseconds) == WAIT_OBJECT_0;
    // A process that outlives the wait is ended here, so a failing test leaves no suspended
    // program behind.
    if (!ended) {
        TerminateProcess(process.hProcess, 1);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return ended;
}

} // namespace

TEST_CASE(closingTheJobEndsItsProcess)
{
    const PROCESS_INFORMATION process = suspendedSystemProgram();
    CHECK(process.hProcess != nullptr);
    {
        // The inner scope destroys the job before the wait below begins.
        KillOnCloseJob job;
        CHECK(job.admit(process.hProcess));
    }
    CHECK(endsWithin(process, 3000));
}

TEST_CASE(endingTheJobEndsItsProcessAtOnce)
{
    const PROCESS_INFORMATION process = suspendedSystemProgram();
    KillOnCloseJob job;
    CHECK(job.admit(process.hProcess));
    job.endAll();
    CHECK(endsWithin(process, 3000));
}
