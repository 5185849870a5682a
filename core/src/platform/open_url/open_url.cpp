#include "platform/open_url/open_url.h"

#include <QtGlobal>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#ifdef Q_OS_WIN
#include "platform/win32/shell_open.h"
#else
#include <QDesktopServices>
#include <QUrl>
#endif

QFuture<void> openUrl(const QString& address)
{
#ifdef Q_OS_WIN
    const ShellOpenResult result = shellOpen(address.toStdWString());
    if (result.ok) {
        return QtFuture::makeReadyFuture();
    }
    const std::string message = result.errorMessage;
#else
    if (QDesktopServices::openUrl(QUrl(address))) {
        return QtFuture::makeReadyFuture();
    }
    const std::string message = "Could not open \"" + address.toStdString() + "\".";
#endif
    // Nobody waits for the completion: the failure reaches only the error
    // output. Standard error, not the toolkit's warnings, which on Windows go
    // only to a debugger.
    std::fprintf(stderr, "%s\n", message.c_str());
    return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error(message)));
}
