#pragma once

#include "logic/models/wlan_source.h"

#include <QObject>

#include <chrono>

// Runs "netsh wlan show interfaces" (a ReportProgram) once per call and
// delivers its standard output. The program runs as a child process on the
// calling thread's event loop; nothing waits for it. Exit code and standard
// error are not looked at. Its output is read as it arrives and no more than
// 1 MiB of it is kept; whatever the program starts itself ends with it.
//
// On Windows the output is read as UTF-8 when it is valid UTF-8 and from the
// console's OEM code page otherwise; elsewhere it is read as UTF-8.
class WindowsWlanSource final : public WlanSource {
public:
    // A report program still running after timeout is ended and its report
    // fails: a hanging program would otherwise leave one more process behind
    // with every poll.
    explicit WindowsWlanSource(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    ~WindowsWlanSource() override;

    QFuture<QString> interfaces() override;

private:
    std::chrono::milliseconds timeout_;
    // Parent of the report programs still running, so that none outlives the
    // source.
    QObject running_;
};
