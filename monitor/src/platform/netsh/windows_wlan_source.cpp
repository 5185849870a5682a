#include "platform/netsh/windows_wlan_source.h"

#include "logic/models/reading_error.h"
#include "platform/first_outcome_promise.h"
#include "platform/netsh/report_program.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTimer>

#include <memory>

#ifdef Q_OS_WIN
#include "platform/win32/console_output_text.h"
#endif

namespace {

std::exception_ptr failure(ReadingError error)
{
    return std::make_exception_ptr(ReadingFailure(std::move(error)));
}

// Users know the program as "netsh", not by its path in the system folder.
QString shortName(const ReportProgram& program)
{
    return QFileInfo(program.program()).completeBaseName();
}

QString decodeReport(const QByteArray& output)
{
#ifdef Q_OS_WIN
    return QString::fromStdWString(
        decodeConsoleOutput(std::string_view(output.constData(), size_t(output.size()))));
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
    // would warn about each and wait for it; their reports are cancelled.
    const auto programs = running_.findChildren<ReportProgram*>(Qt::FindDirectChildrenOnly);
    for (auto* program : programs) {
        program->disconnect();
        program->end();
    }
    // Ended, they are normally gone at once. One the system does not let go
    // of is left to it, not waited for: closing must not hang on a child.
    const QDeadlineTimer deadline(std::chrono::milliseconds(500));
    for (auto* program : programs) {
        if (!program->waitForFinished(int(deadline.remainingTime()))) {
            program->abandon();
        }
    }
}

QFuture<QString> WindowsWlanSource::interfaces()
{
    // Settled by the first of "finished", "failed to start" and "timed out".
    auto report = std::make_shared<FirstOutcomePromise<QString>>();
    auto* program = new ReportProgram(&running_);

    auto* deadline = new QTimer(program);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, program, [program, report, timeout = timeout_] {
        report->reject(failure({ReadingError::Kind::programTimedOut, shortName(*program), {},
            QStringLiteral("\"%1\" did not finish within %2 ms and was ended")
                .arg(program->program())
                .arg(timeout.count())}));
        // Its conclusion, which follows, deletes the process.
        program->end();
    });
    QObject::connect(program, &ReportProgram::outputTooLarge, program, [program, report] {
        report->reject(failure({ReadingError::Kind::reportTooLarge, shortName(*program), {},
            QStringLiteral("the output of \"%1\" passed %2 bytes and was ignored")
                .arg(program->program())
                .arg(ReportProgram::outputLimit)}));
    });
    QObject::connect(program, &ReportProgram::outputComplete, program,
        [report](const QByteArray& output) { report->resolve(decodeReport(output)); });
    QObject::connect(program, &ReportProgram::concluded, program, &QObject::deleteLater);
    QObject::connect(
        program, &QProcess::errorOccurred, program, [program, report](QProcess::ProcessError error) {
            // Only a failed start comes without a finished signal after it.
            if (error == QProcess::FailedToStart) {
                report->reject(failure(
                    {ReadingError::Kind::programNotStarted, shortName(*program), program->errorString(),
                        QStringLiteral("\"%1\" could not be started: %2")
                            .arg(program->program(), program->errorString())}));
                program->deleteLater();
            }
        });

    deadline->start(timeout_);
    program->launch();
    return report->future();
}
