#include "platform/netsh/report_program.h"

#ifdef Q_OS_WIN
#include "platform/win32/system_folder.h"

#include <windows.h>
#else
#include <csignal>
#include <sys/types.h>
#include <unistd.h>
#endif

#include <utility>

ReportProgram::ReportProgram(QObject* parent)
    : QProcess(parent)
{
#ifdef Q_OS_WIN
    // The full path: a bare name would be searched in the application folder
    // and the working directory first.
    setProgram(QString::fromStdWString(systemFolderPath(L"netsh.exe")));
    // The toolkit's own pipe reading takes everything the program writes, as
    // fast as it comes; the program writes into a pipe of this class's
    // instead.
    setStandardOutputFile(QProcess::nullDevice());
    pipe_ = std::make_unique<BoundedPipe>(std::size_t(outputLimit));
    // Without a window, which would otherwise flash up with every poll; and
    // suspended, so that it is in its job before it can start anything.
    setCreateProcessArgumentsModifier([this](QProcess::CreateProcessArguments* arguments) {
        arguments->flags |= CREATE_NO_WINDOW | CREATE_SUSPENDED;
        if (pipe_->writeEnd() != nullptr) {
            arguments->startupInfo->hStdOutput = pipe_->writeEnd();
        }
        created_ = arguments->processInformation;
    });
#else
    setProgram(QStringLiteral("netsh"));
    setChildProcessModifier([] { ::setpgid(0, 0); });
    connect(this, &QProcess::readyReadStandardOutput, this, &ReportProgram::takeOutput);
#endif
    connect(this, &QProcess::finished, this, [this] {
        endLeftBehind();
#ifndef Q_OS_WIN
        // What the pipe still holds; with the program's group gone, nothing
        // more comes.
        takeOutput();
        outputEnded_ = true;
#endif
        ended_ = true;
        concludeWhenBothEnded();
    });
    setArguments({QStringLiteral("wlan"), QStringLiteral("show"), QStringLiteral("interfaces")});
    setStandardInputFile(QProcess::nullDevice());
    // Never read, so not kept either.
    setStandardErrorFile(QProcess::nullDevice());
}

ReportProgram::~ReportProgram()
{
#ifdef Q_OS_WIN
    // Its writers ended with the job, the pipe's reading ends too.
    job_.endAll();
    pipe_.reset();
#endif
}

void ReportProgram::launch()
{
    start(QIODevice::ReadOnly);
#ifdef Q_OS_WIN
    if (state() == QProcess::NotRunning || created_ == nullptr) {
        return;
    }
    // Outside the job it would still run; it just could not be ended with
    // all it starts.
    job_.admit(created_->hProcess);
    // The output comes back to this thread, to this object while it lives.
    pipe_->startReading([this](BoundedPipe::Output output) {
        QMetaObject::invokeMethod(
            this,
            [this, output = std::move(output)] {
                outputEnded_ = true;
                if (output.tooLarge) {
                    tooLarge();
                } else {
                    output_ = QByteArray(output.bytes.data(), qsizetype(output.bytes.size()));
                }
                concludeWhenBothEnded();
            },
            Qt::QueuedConnection);
    });
    ResumeThread(created_->hThread);
#else
    group_ = processId();
#endif
}

void ReportProgram::end()
{
    endLeftBehind();
    kill();
}

void ReportProgram::abandon()
{
    disconnect();
#ifdef Q_OS_WIN
    // Its reading thread would otherwise go on into the process's exit,
    // still delivering to this object.
    pipe_.reset();
#endif
    setParent(nullptr);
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

void ReportProgram::tooLarge()
{
    overflowed_ = true;
    output_ = QByteArray();
    end();
    emit outputTooLarge();
}

void ReportProgram::concludeWhenBothEnded()
{
    if (!ended_ || !outputEnded_) {
        return;
    }
    if (!overflowed_) {
        emit outputComplete(std::exchange(output_, {}));
    }
    emit concluded();
}

#ifndef Q_OS_WIN
void ReportProgram::takeOutput()
{
    if (overflowed_) {
        return;
    }
    output_ += readAllStandardOutput();
    if (output_.size() > outputLimit) {
        closeReadChannel(QProcess::StandardOutput);
        tooLarge();
    }
}
#endif
