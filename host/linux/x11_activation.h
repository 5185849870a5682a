#pragma once

#include <QByteArray>

class QWidget;

// On X11, makes the window the active one with the time of the start that
// asked for it: the time a launcher puts at the end of the startup id
// ("_TIME" and the X server's time of the click). A window manager lets a
// program in the background take the focus only with such a recent time;
// the toolkit's own request carries the time of the last event this program
// saw, which may be long past. False where there is no such time or no X11
// display, and the toolkit's own request is all there is.
bool activateWithStartupTime(QWidget& window, const QByteArray& desktopStartupId);

// On X11, tells the launcher that the start with this startup id is
// complete ("remove" in the startup-notification protocol), so that its busy
// pointer or spinning entry stops now rather than when it gives up waiting:
// the start handed over to this program and ended without a window of its
// own, and the toolkit says so only for the start of this process. Nothing
// without an id or an X11 display.
void completeStartup(QWidget& window, const QByteArray& desktopStartupId);
