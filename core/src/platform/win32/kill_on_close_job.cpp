/*
 * Keeps a job object behind one handle, where null stands for a job that could not be made and
 * turns the other methods into no-ops or false. The kill limit is set before a process can be
 * admitted.
 */
#include "platform/win32/kill_on_close_job.h"

#include <windows.h>

KillOnCloseJob::KillOnCloseJob()
    : handle_(CreateJobObjectW(nullptr, nullptr))
{
    if (handle_ == nullptr) {
        return;
    }
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    // Without the limit, closing the handle would leave the processes running, so such a job is
    // given up altogether.
    if (!SetInformationJobObject(handle_, JobObjectExtendedLimitInformation, &limits, sizeof(limits))) {
        CloseHandle(handle_);
        handle_ = nullptr;
    }
}

KillOnCloseJob::~KillOnCloseJob()
{
    if (handle_ != nullptr) {
        CloseHandle(handle_);
    }
}

bool KillOnCloseJob::admit(void* process)
{
    return handle_ != nullptr && AssignProcessToJobObject(handle_, process);
}

void KillOnCloseJob::endAll()
{
    if (handle_ != nullptr) {
        // The 1 becomes the exit code of each process ended; the handle stays open until
        // destruction.
        TerminateJobObject(handle_, 1);
    }
}
