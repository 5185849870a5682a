#include "quorvel_engine_app.h"

#include "view_controller.h"

#include <QApplication>

#include <stdexcept>

namespace QuorvelEngineApp {

void ensureInitialized()
{
    // Inside the engine the application object exists before the entry runs;
    // a caller without an engine cannot make widgets without one.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        throw std::logic_error("No widget application exists");
    }
}

void setRootWidget(QWidget* root)
{
    ViewController* controller = ViewController::running();
    if (controller == nullptr) {
        // Ownership passes in any case, so a caller never has to clean up.
        delete root;
        throw std::logic_error("No engine runs this application");
    }
    controller->view()->setRootWidget(root);
}

QFuture<QByteArray> invokeMethod(
    const QString& channel, const QString& method, const QByteArray& argumentsJson)
{
    ViewController* controller = ViewController::running();
    if (controller == nullptr) {
        return QtFuture::makeExceptionalFuture<QByteArray>(
            std::make_exception_ptr(std::runtime_error("No engine runs this application")));
    }
    return controller->engine().invokeMethod(channel, method, argumentsJson);
}

} // namespace QuorvelEngineApp
