#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <functional>

class QWidget;

// What start-up needs of the engine that runs the application. The product's
// entry fills it with the engine's own functions; tests put in a fake that
// records the calls or fails them.
struct QuorvelEngineBinding {
    // Binds the toolkit to the engine; runs before any plugin call.
    std::function<void()> ensureInitialized;
    // A plugin method by channel and name, with JSON arguments and reply.
    std::function<QFuture<QByteArray>(
        const QString& channel, const QString& method, const QByteArray& argumentsJson)>
        invokeMethod;
    // Hands the root view to the engine, which takes ownership.
    std::function<void(QWidget* root)> setRootWidget;
};
