#pragma once

#include "engine_project.h"
#include "quorvel_engine.h"

#include <QByteArray>
#include <QFuture>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

class PluginRegistrar;

// One engine: the project it runs, the plugins registered with it (their
// channels and top-level message delegates) and the pending next-frame
// callback. The view controller owns it.
class Engine {
public:
    explicit Engine(EngineProject project);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineProject& project() const { return project_; }

    // The same name gives the same registrar for the engine's whole life.
    PluginRegistrar* registrar(const std::string& pluginName);

    void setMethodHandler(const std::string& channel, QuorvelMethodHandler handler, void* userData);
    void addTopLevelMessageDelegate(QuorvelTopLevelMessageDelegate delegate, void* userData);

    // The delegates in the order they were added; the first that handles the
    // message ends the offer.
    bool offerTopLevelMessage(QuorvelNativeWindow window, uint32_t message, uintptr_t wparam, intptr_t lparam,
        intptr_t* result) const;

    // Fails with std::runtime_error when no plugin serves the channel or the
    // plugin answers with an error.
    QFuture<QByteArray> invokeMethod(
        const QString& channel, const QString& method, const QByteArray& argumentsJson) const;

    void setNextFrameCallback(QuorvelNextFrameCallback callback, void* userData);
    // Runs a pending next-frame callback once and forgets it.
    void framePresented();
    bool hasPresentedFrame() const { return hasPresentedFrame_; }

    // Qt 6.4 cannot rescan the system's fonts at run time; what it can do is
    // lay every text of the view out again with the fonts it knows now, which
    // takes in fonts added to the toolkit since.
    void reloadSystemFonts() const;

    // The widget that shows the engine's content; its top-level window is the
    // one the plugins work on.
    void setView(QWidget* view) { view_ = view; }
    QWidget* view() const { return view_; }

private:
    struct ChannelHandler {
        QuorvelMethodHandler handler;
        void* userData;
    };
    struct MessageDelegate {
        QuorvelTopLevelMessageDelegate delegate;
        void* userData;
    };

    EngineProject project_;
    std::map<std::string, std::unique_ptr<PluginRegistrar>> registrars_;
    std::map<std::string, ChannelHandler> channels_;
    std::vector<MessageDelegate> delegates_;
    QuorvelNextFrameCallback nextFrameCallback_ = nullptr;
    void* nextFrameUserData_ = nullptr;
    bool hasPresentedFrame_ = false;
    QPointer<QWidget> view_;
};
