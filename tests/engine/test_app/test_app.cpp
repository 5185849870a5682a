// A stand-in for the application library: it records its arguments, puts a
// plain coloured root view into the engine and, when asked by its arguments,
// drives the window-management plugin or closes the window after a while.
//
//   --window-options=JSON   ensureInitialized, waitUntilReadyToShow(JSON),
//                           show and focus, one after the other
//   --close-after-ms=N      closes the top-level window after N ms
//   --root-after-ms=N       puts the root view in only after N ms, as an
//                           application does that prepares itself first,
//                           and then prints "root view in"
//   --close-takes-ms=N      takes N ms more when the root view goes with the
//                           engine, as an application's last work at a close

#include "quorvel_engine_app.h"

#include <QByteArray>
#include <QColor>
#include <QFuture>
#include <QPalette>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <string>
#include <vector>

#define TEST_APP_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::vector<std::string> receivedArguments;
bool entryRan = false;
std::string windowOutcome;

void requestWindowOptions(QWidget* context, const QByteArray& optionsJson)
{
    using QuorvelEngineApp::invokeMethod;
    invokeMethod("window_manager", "ensureInitialized")
        .then(context,
            [optionsJson](const QByteArray&) {
                return invokeMethod("window_manager", "waitUntilReadyToShow", optionsJson);
            })
        .unwrap()
        .then(context, [](const QByteArray&) { return invokeMethod("window_manager", "show"); })
        .unwrap()
        .then(context, [](const QByteArray&) { return invokeMethod("window_manager", "focus"); })
        .unwrap()
        .then(context,
            [](const QByteArray&) {
                windowOutcome = "applied";
                std::puts("window options applied");
                std::fflush(stdout);
            })
        .onFailed(context, [](const std::exception& error) {
            windowOutcome = error.what();
            std::printf("window options failed: %s\n", error.what());
            std::fflush(stdout);
        });
}

} // namespace

TEST_APP_EXPORT int QuorvelAppMain(int argc, const char* const* argv)
{
    entryRan = true;
    receivedArguments.assign(argv, argv + argc);
    QuorvelEngineApp::ensureInitialized();

    auto* root = new QWidget;
    root->setObjectName("testAppRoot");
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, QColor(0x1e, 0x88, 0xe5));
    root->setPalette(palette);
    root->setAutoFillBackground(true);
    int rootDelay = -1;
    for (const std::string& argument : receivedArguments) {
        const QByteArray text = QByteArray::fromStdString(argument);
        if (text.startsWith("--root-after-ms=")) {
            rootDelay = text.mid(int(sizeof("--root-after-ms=")) - 1).toInt();
        }
    }
    if (rootDelay < 0) {
        QuorvelEngineApp::setRootWidget(root);
    } else {
        QTimer::singleShot(rootDelay, [root] {
            QuorvelEngineApp::setRootWidget(root);
            std::puts("root view in");
            std::fflush(stdout);
        });
    }

    for (const std::string& argument : receivedArguments) {
        const QByteArray text = QByteArray::fromStdString(argument);
        if (text.startsWith("--window-options=")) {
            requestWindowOptions(root, text.mid(int(sizeof("--window-options=")) - 1));
        } else if (text.startsWith("--close-after-ms=")) {
            const int delay = text.mid(int(sizeof("--close-after-ms=")) - 1).toInt();
            QTimer::singleShot(delay, root, [root] { root->window()->close(); });
        } else if (text.startsWith("--close-takes-ms=")) {
            const int duration = text.mid(int(sizeof("--close-takes-ms=")) - 1).toInt();
            QObject::connect(root, &QObject::destroyed, [duration] { QThread::msleep(unsigned(duration)); });
        }
    }
    return 0;
}

TEST_APP_EXPORT int testAppArgumentCount()
{
    return entryRan ? static_cast<int>(receivedArguments.size()) : -1;
}

TEST_APP_EXPORT const char* testAppArgument(int index)
{
    return receivedArguments.at(static_cast<std::size_t>(index)).c_str();
}

TEST_APP_EXPORT const char* testAppWindowOutcome()
{
    return windowOutcome.c_str();
}
