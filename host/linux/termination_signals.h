#pragma once

class QWidget;

// SIGTERM, SIGINT and SIGHUP (the session ending, Ctrl+C in a terminal, the
// terminal closed) close the window the normal way instead of killing the
// process, so the engine shuts down, the report programs still running are
// ended, and the exit code is that of a normal close.
void closeOnTerminationSignals(QWidget& window);
