#pragma once

#include <QProcess>

#ifdef Q_OS_WIN
#include "platform/win32/kill_on_close_job.h"
#endif

// One run of "netsh wlan show interfaces" as a child process, together with
// every process it starts itself: ending it ends them all, and what it
// leaves behind when it ends on its own can be ended after it. On Linux it
// runs in a process group of its own; on Windows in a job object that kills
// on close, which it enters before it runs a single instruction.
//
// On Windows netsh is started by its full path in the system folder, without
// a console window. Elsewhere "netsh" is looked up on PATH, which is how
// tests and demos put a report program of their own in place.
class ReportProgram final : public QProcess {
    Q_OBJECT
public:
    explicit ReportProgram(QObject* parent);

    // Starts the program, its standard input empty and its error output
    // discarded; a failure to start is reported as QProcess reports it.
    void launch();

    // Ends the program and everything it started, without waiting.
    void end();

    // Ends what the program started and left behind, once it has ended.
    void endLeftBehind();

private:
#ifdef Q_OS_WIN
    KillOnCloseJob job_;
    // Filled in by the system when it creates the program.
    Q_PROCESS_INFORMATION* created_ = nullptr;
#else
    // The program's id, which is its group's; kept, since the process no
    // longer tells it once it has ended.
    qint64 group_ = 0;
#endif
};
