#pragma once

class QWidget;

// SIGTERM, SIGINT and SIGHUP (the session ending, Ctrl+C in a terminal, the
// terminal closed) close the window the normal way instead of killing the
// process, so the engine shuts down, the report programs still running are
// ended, and the exit code is that of a normal close. A second such signal
// while that close is under way ends the process at once, as whoever sends it
// means. A signal that was ignored when the program started (nohup, a
// background job of a script) stays ignored.
void closeOnTerminationSignals(QWidget& window);
