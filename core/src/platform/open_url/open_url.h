#pragma once

#include <QFuture>
#include <QString>

// Asks the system to open address with the user's default handler (for a web
// address, the default browser). Completes once the system has accepted the
// request; otherwise fails with a message that quotes the address, which
// also goes to the error output since callers do not look at it.
QFuture<void> openUrl(const QString& address);
