#pragma once

// Gives the application the identity of its desktop entry: Wayland's app_id
// and the X11 class are the entry's name, so that docks and task bars match the
// window to the entry (its name, its icon, one group). Called once, right
// after the application is made, before any window exists.
void applyApplicationIdentity();

// The windows carry the program's icon, for desktops that show the window's
// own. Looking it up in the icon theme and decoding its images costs more than
// a bare window's whole start, and a window matched to its entry shows the
// entry's icon anyway: called once the first frame is on screen.
void applyWindowIcon();
