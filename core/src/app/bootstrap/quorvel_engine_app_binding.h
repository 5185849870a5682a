#pragma once

// Only the application library's entry includes this: it is the one place
// that links the engine, so the frame library and its tests do not.

#include "app/bootstrap/quorvel_engine_binding.h"

#include "quorvel_engine_app.h"

inline QuorvelEngineBinding quorvelEngineAppBinding()
{
    return QuorvelEngineBinding{
        .ensureInitialized = [] { QuorvelEngineApp::ensureInitialized(); },
        .invokeMethod =
            [](const QString& channel, const QString& method, const QByteArray& argumentsJson) {
                return QuorvelEngineApp::invokeMethod(channel, method, argumentsJson);
            },
        .setRootWidget = [](QWidget* root) { QuorvelEngineApp::setRootWidget(root); },
    };
}
