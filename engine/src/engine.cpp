/*
 * Keeps what plugins register and routes calls and messages to it. Plugins add channel handlers
 * and message delegates through their registrars; the application's calls look up a handler by
 * channel, and the host's messages walk the delegates. Answers come back through a separate reply
 * object, so a call may finish long after invokeMethod() has returned.
 */
#include "engine.h"

#include "method_reply.h"
#include "plugin_registrar.h"

#include <QCoreApplication>
#include <QEvent>

#include <stdexcept>

Engine::Engine(EngineProject project)
    : project_(std::move(project))
{
}

Engine::~Engine() = default;

PluginRegistrar* Engine::registrar(const std::string& pluginName)
{
    // The first request for a name creates an empty slot that is filled below. The registrar is
    // held by pointer, so its address, which serves as the plugin's handle, never moves.
    auto& slot = registrars_[pluginName];
    if (!slot) {
        slot = std::make_unique<PluginRegistrar>(*this, pluginName);
    }
    return slot.get();
}

void Engine::setMethodHandler(const std::string& channel, QuorvelMethodHandler handler, void* userData)
{
    if (handler == nullptr) {
        channels_.erase(channel);
        return;
    }
    // A channel has one handler: setting another replaces the first together with its userData.
    channels_[channel] = ChannelHandler{handler, userData};
}

void Engine::addTopLevelMessageDelegate(QuorvelTopLevelMessageDelegate delegate, void* userData)
{
    if (delegate != nullptr) {
        delegates_.push_back(MessageDelegate{delegate, userData});
    }
}

bool Engine::offerTopLevelMessage(
    QuorvelNativeWindow window, uint32_t message, uintptr_t wparam, intptr_t lparam, intptr_t* result) const
{
    for (const MessageDelegate& entry : delegates_) {
        // Each delegate writes to a fresh local, so one that declines cannot alter the caller's
        // result.
        intptr_t delegateResult = 0;
        if (entry.delegate(window, message, wparam, lparam, &delegateResult, entry.userData) != 0) {
            if (result != nullptr) {
                *result = delegateResult;
            }
            return true;
        }
    }
    return false;
}

QFuture<QByteArray> Engine::invokeMethod(
    const QString& channel, const QString& method, const QByteArray& argumentsJson) const
{
    const auto found = channels_.find(channel.toStdString());
    if (found == channels_.end()) {
        return QtFuture::makeExceptionalFuture<QByteArray>(std::make_exception_ptr(
            std::runtime_error("No plugin serves the channel " + channel.toStdString())));
    }
    auto* reply = new MethodReply;
    // The future is taken before the handler runs, because a handler that answers at once deletes
    // the reply before returning.
    QFuture<QByteArray> future = reply->promise.future();
    reply->promise.start();
    // The handler owns the reply from here on and frees it by answering.
    const QByteArray methodName = method.toUtf8();
    const QByteArray arguments = argumentsJson.isEmpty() ? QByteArrayLiteral("null") : argumentsJson;
    found->second.handler(methodName.constData(), arguments.constData(),
        reinterpret_cast<QuorvelMethodReplyRef>(reply), found->second.userData);
    return future;
}

void Engine::setNextFrameCallback(QuorvelNextFrameCallback callback, void* userData)
{
    nextFrameCallback_ = callback;
    nextFrameUserData_ = userData;
}

void Engine::framePresented()
{
    hasPresentedFrame_ = true;
    const QuorvelNextFrameCallback callback = nextFrameCallback_;
    void* const userData = nextFrameUserData_;
    // Cleared before the call, so a callback that sets a new one for the following frame does not
    // have it wiped afterwards.
    nextFrameCallback_ = nullptr;
    nextFrameUserData_ = nullptr;
    if (callback != nullptr) {
        callback(userData);
    }
}

void Engine::reloadSystemFonts() const
{
    if (view_ == nullptr) {
        return;
    }
    QList<QWidget*> widgets = view_->findChildren<QWidget*>();
    // findChildren() leaves out the view itself.
    widgets.prepend(view_);
    for (QWidget* widget : widgets) {
        QEvent fontChange(QEvent::ApplicationFontChange);
        QCoreApplication::sendEvent(widget, &fontChange);
    }
}
