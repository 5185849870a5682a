#pragma once

class SingleInstance;

// A start whose running program has not answered for a while (stopped,
// hung): shows the system's task dialog in the program's language, saying
// that Korvane runs but does not respond, with the choice to keep waiting, to
// stop trying, and, where the system lets this start end the running program,
// to end it and start afresh. As the system's own dialog it is usable by keys
// (Tab and the arrow keys between the choices, Return for the one in focus,
// Escape or closing the window to stop trying) and read by assistive
// technology. Keeping waiting puts it away; a further start brings it back.
//
// True when this start is the program from now on (the running one ended, or
// was ended at the user's choice); false when it is to end here (the running
// one answered and came to the front, or the user stopped trying).
bool WaitWithNotice(SingleInstance& instance);
