#pragma once

// What the application library sees of the engine that runs it. The engine
// loads data/app.so, resolves its default entry and calls it once on the UI
// thread, after the host has registered its plugins and the event loop runs.

#include <QByteArray>
#include <QFuture>
#include <QString>

class QWidget;

#if defined(_WIN32)
#if defined(QUORVEL_ENGINE_BUILD)
#define QUORVEL_ENGINE_APP_API __declspec(dllexport)
#else
#define QUORVEL_ENGINE_APP_API __declspec(dllimport)
#endif
#else
#define QUORVEL_ENGINE_APP_API __attribute__((visibility("default")))
#endif

// What the application library marks its entry with: exported from the
// library that defines it.
#if defined(_WIN32)
#define QUORVEL_APP_ENTRY_API __declspec(dllexport)
#else
#define QUORVEL_APP_ENTRY_API __attribute__((visibility("default")))
#endif

// The default entry every application library exports. Arguments are UTF-8;
// the return value is the entry's result (0 when it started normally).
#define QUORVEL_APP_DEFAULT_ENTRY "QuorvelAppMain"
extern "C" {
using QuorvelAppEntry = int (*)(int argc, const char* const* argv);
}

namespace QuorvelEngineApp {

// Makes sure the toolkit is bound to the engine (the application object
// exists); must run before any plugin call.
QUORVEL_ENGINE_APP_API void ensureInitialized();

// Puts the application's root view into the engine's view, filling it. The
// engine takes ownership; a previous root is deleted. Without a running
// engine the root is deleted and std::logic_error thrown.
QUORVEL_ENGINE_APP_API void setRootWidget(QWidget* root);

// Calls a method of a plugin registered with the engine. Arguments and the
// result are UTF-8 JSON. The future fails (std::runtime_error) when no plugin
// serves the channel or the plugin answers with an error.
QUORVEL_ENGINE_APP_API QFuture<QByteArray> invokeMethod(
    const QString& channel, const QString& method, const QByteArray& argumentsJson = "null");

} // namespace QuorvelEngineApp
