#include "logic/models/windows_wlan_source.h"

#include "logic/models/first_outcome_promise.h"

#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <memory>
#include <stdexcept>
#include <utility>

#ifdef Q_OS_WIN
#include "platform/win32/oem_text.h"
#include "platform/win32/system_folder.h"

#include <windows.h>
#else
#include <csignal>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace {

std::exception_ptr failure(const QString& message)
{
    return std::make_exception_ptr(std::runtime_error(message.toStdString()));
}

// netsh prints a few KB; more than this is no report, and keeping it all
// would let a program that never stops printing take the memory.
constexpr qint64 reportLimit = 1024 * 1024;

void prepareProgram(QProcess& process)
{
#ifdef Q_OS_WIN
    // The full path: a bare name would be searched in the application folder
    // and the working directory first.
    process.setProgram(QString::fromStdWString(systemFolderPath(L"netsh.exe")));
    // Without this a console window would flash up with every poll.
    process.setCreateProcessArgumentsModifier(
        [](QProcess::CreateProcessArguments* arguments) { arguments->flags |= CREATE_NO_WINDOW; });
#else
    process.setProgram(QStringLiteral("netsh"));
    // A group of its own, so that ending the program also ends whatever it
    // started itself: a script's hanging child would outlive it otherwise.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
#endif
    process.setArguments({QStringLiteral("wlan"), QStringLiteral("show"), QStringLiteral("interfaces")});
}

void endProgram(QProcess& process)
{
#ifndef Q_OS_WIN
    // Only while it runs: the group's number is the program's own, which is
    // free for reuse once the program is gone.
    if (process.state() != QProcess::NotRunning && process.processId() > 0) {
        ::kill(-static_cast<pid_t>(process.processId()), SIGKILL);
    }
#endif
    process.kill();
}

QString decodeReport(const QByteArray& output)
{
#ifdef Q_OS_WIN
    return QString::fromStdWString(
        decodeOemText(std::string_view(output.constData(), size_t(output.size()))));
#else
    return QString::fromUtf8(output);
#endif
}

} // namespace

WindowsWlanSource::WindowsWlanSource(std::chrono::milliseconds timeout)
    : timeout_(timeout)
{
}

WindowsWlanSource::~WindowsWlanSource()
{
    // End the programs still running here rather than in ~QProcess, which
    // would warn about each; their reports are cancelled.
    for (auto* process : running_.findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        process->disconnect();
        endProgram(*process);
        process->waitForFinished();
    }
}

QFuture<QString> WindowsWlanSource::interfaces()
{
    // Settled by the first of "finished", "failed to start" and "timed out".
    auto report = std::make_shared<FirstOutcomePromise<QString>>();
    auto* process = new QProcess(&running_);
    prepareProgram(*process);
    process->setStandardInputFile(QProcess::nullDevice());
    // Never read, so not kept either.
    process->setStandardErrorFile(QProcess::nullDevice());

    auto* deadline = new QTimer(process);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, process, [process, report, timeout = timeout_] {
        report->reject(
            failure(QStringLiteral("The report program \"%1\" did not finish within %2 ms and was ended.")
                        .arg(process->program())
                        .arg(timeout.count())));
        // The finished signal that follows the kill deletes the process.
        endProgram(*process);
    });
    // Gathered as it comes, so that its size is known before it is all kept;
    // false once it has grown too large and the program has been ended.
    auto output = std::make_shared<QByteArray>();
    const auto gather = [process, report, output] {
        *output += process->readAllStandardOutput();
        if (output->size() <= reportLimit) {
            return true;
        }
        report->reject(failure(QStringLiteral("The report from \"%1\" was larger than 1 MiB and was ignored.")
                                   .arg(QFileInfo(process->program()).completeBaseName())));
        output->clear();
        process->closeReadChannel(QProcess::StandardOutput);
        endProgram(*process);
        return false;
    };
    QObject::connect(process, &QProcess::readyReadStandardOutput, process, gather);
    QObject::connect(process, &QProcess::finished, process, [process, report, output, gather] {
        if (gather()) {
            report->resolve(decodeReport(*output));
        }
        process->deleteLater();
    });
    QObject::connect(
        process, &QProcess::errorOccurred, process, [process, report](QProcess::ProcessError error) {
            // Only a failed start comes without a finished signal after it.
            if (error == QProcess::FailedToStart) {
                report->reject(failure(process->errorString()));
                process->deleteLater();
            }
        });

    deadline->start(timeout_);
    process->start(QIODevice::ReadOnly);
    return report->future();
}
