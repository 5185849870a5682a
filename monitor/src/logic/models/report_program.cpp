#include "logic/models/report_program.h"

#ifdef Q_OS_WIN
#include "platform/win32/system_folder.h"

#include <windows.h>
#else
#include <csignal>
#include <sys/types.h>
#include <unistd.h>
#endif

ReportProgram::ReportProgram(QObject* parent)
    : QProcess(parent)
{
#ifdef Q_OS_WIN
    // The full path: a bare name would be searched in the application folder
    // and the working directory first.
    setProgram(QString::fromStdWString(systemFolderPath(L"netsh.exe")));
    // Without a window, which would otherwise flash up with every poll; and
    // suspended, so that it is in its job before it can start anything.
    setCreateProcessArgumentsModifier([this](QProcess::CreateProcessArguments* arguments) {
        arguments->flags |= CREATE_NO_WINDOW | CREATE_SUSPENDED;
        created_ = arguments->processInformation;
    });
#else
    setProgram(QStringLiteral("netsh"));
    setChildProcessModifier([] { ::setpgid(0, 0); });
#endif
    setArguments({QStringLiteral("wlan"), QStringLiteral("show"), QStringLiteral("interfaces")});
    setStandardInputFile(QProcess::nullDevice());
    // Never read, so not kept either.
    setStandardErrorFile(QProcess::nullDevice());
}

void ReportProgram::launch()
{
    start(QIODevice::ReadOnly);
#ifdef Q_OS_WIN
    if (state() != QProcess::NotRunning && created_ != nullptr) {
        // Outside the job it would still run; it just could not be ended
        // with all it starts.
        job_.admit(created_->hProcess);
        ResumeThread(created_->hThread);
    }
#else
    group_ = processId();
#endif
}

void ReportProgram::end()
{
    endLeftBehind();
    kill();
}

void ReportProgram::endLeftBehind()
{
#ifdef Q_OS_WIN
    job_.endAll();
#else
    // While any member of the group lives no new process can take its
    // number; with none left the kill reaches nothing, unless the system has
    // handed out every other number since.
    if (group_ > 0) {
        ::kill(-static_cast<pid_t>(group_), SIGKILL);
    }
#endif
}
