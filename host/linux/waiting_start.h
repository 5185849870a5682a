#pragma once

class SingleInstance;

// A start whose running program has not answered for a while (stopped,
// hung): shows the NotRespondingNotice in the program's language and theme,
// and goes on waiting as the user chooses, with further starts' requests to
// come to the front going to the notice. Needs the application object.
//
// True when this start is the program from now on (the running one ended,
// or was ended at the user's choice); false when it is to end here (the
// running one answered and came to the front, or the user stopped trying).
bool waitWithNotice(SingleInstance& instance);
