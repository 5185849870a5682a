#include <QCoreApplication>

#include <gmock/gmock.h>

// GoogleTest entry with a Qt event loop, so that tests can drive timers,
// child processes and asynchronous completions on the calling thread.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
