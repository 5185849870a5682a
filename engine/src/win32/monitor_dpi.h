#pragma once

#include <windows.h>

// The monitor's effective DPI as the system reports it (96 meaning 100 %),
// available before any toolkit object exists: the host sizes its window with
// it before the engine starts.
unsigned int monitorDpi(HMONITOR monitor);
