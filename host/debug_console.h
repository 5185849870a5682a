#pragma once

// Gives a process started under a debugger without a parent console a console
// of its own, with standard output and error routed to it.
void AttachDebugConsole();
