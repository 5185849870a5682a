#pragma once

// Gives the application the identity of its desktop entry: Wayland's app_id
// and the X11 class are the entry's name, so that docks and task bars match the
// window to the entry (its name, its icon, one group), and the windows carry
// the program's icon. Called once, right after the application is made.
void applyApplicationIdentity();
