#pragma once

#include <QByteArray>
#include <QProcess>

#include <memory>

#ifdef Q_OS_WIN
#include "platform/win32/bounded_pipe.h"
#include "platform/win32/kill_on_close_job.h"
#endif

// One run of "netsh wlan show interfaces" as a child process, together with
// every process it starts itself: ending it ends them all, and what it
// leaves behind when it ends on its own is ended after it. On Linux it runs
// in a process group of its own; on Windows in a job object that kills on
// close, which it enters before it runs a single instruction.
//
// Its standard output is read as it arrives, and no more than outputLimit
// bytes of it are kept: past that the program is ended and its output
// dropped, with nothing below (on Windows, the toolkit's own pipe reading)
// buffering what it goes on writing.
//
// On Windows netsh is started by its full path in the system folder, without
// a console window. Elsewhere "netsh" is looked up on PATH, which is how
// tests and demos put a report program of their own in place.
class ReportProgram final : public QProcess {
    Q_OBJECT
public:
    static constexpr qint64 outputLimit = 1024 * 1024;

    explicit ReportProgram(QObject* parent);
    ~ReportProgram() override;

    // Starts the program, its standard input empty and its error output
    // discarded; a failure to start is reported as QProcess reports it.
    void launch();

    // Ends the program and everything it started, without waiting.
    void end();

    // For a program that has not ended when told to: leaves it to the
    // system. Nothing of it is read or reported any more (on Windows the
    // reading of its output is stopped), and the object is no longer owned;
    // it is never deleted, since deleting a running process waits for it.
    void abandon();

signals:
    // The program has ended, and this is all it wrote.
    void outputComplete(const QByteArray& output);
    // It wrote more than outputLimit; it is being ended.
    void outputTooLarge();
    // The program has ended and its output is through: the object may go.
    void concluded();

private:
    void endLeftBehind();
    void tooLarge();
    // Once the program has ended and its output is through, says so.
    void concludeWhenBothEnded();

    QByteArray output_;
    bool overflowed_ = false;
    bool ended_ = false;
    bool outputEnded_ = false;
#ifdef Q_OS_WIN
    KillOnCloseJob job_;
    std::unique_ptr<BoundedPipe> pipe_;
    // Filled in by the system when it creates the program.
    Q_PROCESS_INFORMATION* created_ = nullptr;
#else
    void takeOutput();

    // The program's id, which is its group's; kept, since the process no
    // longer tells it once it has ended.
    qint64 group_ = 0;
#endif
};
