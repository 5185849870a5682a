#pragma once

class QWidget;

// SIGTERM and SIGINT (the session ending, Ctrl+C in a terminal) close the
// window the normal way instead of killing the process, so the engine shuts
// down and the exit code is that of a normal close.
void closeOnTerminationSignals(QWidget& window);
