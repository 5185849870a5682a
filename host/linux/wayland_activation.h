#pragma once

#include <QByteArray>

class QWidget;

// On Wayland, hands the compositor the activation token of the start that
// asked for the window (xdg-activation), so that the window may take the
// focus although the program is in the background. The token goes straight
// to the compositor: the toolkit takes a token only from the process
// environment, and changing the environment while other threads may read it
// is not safe. False where there is no Wayland display or the compositor
// offers no activation; the toolkit's own request is then all there is.
bool activateWithToken(QWidget& window, const QByteArray& token);
