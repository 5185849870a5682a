#pragma once

// Runs the event loop until a condition holds or a time limit has passed, so
// that tests can wait for timers, child processes and continuations without
// blocking them.

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>

template <class Condition>
bool runEventsUntil(Condition done, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    if (done()) {
        return true;
    }
    const QDeadlineTimer deadline(limit);
    QEventLoop loop;
    QTimer check;
    check.setInterval(5);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || deadline.hasExpired()) {
            loop.quit();
        }
    });
    check.start();
    loop.exec();
    return done();
}

// Runs the event loop for the whole time given.
inline void runEventsFor(std::chrono::milliseconds time)
{
    const QDeadlineTimer deadline(time);
    runEventsUntil([&] { return deadline.hasExpired(); }, time + std::chrono::seconds(1));
}
