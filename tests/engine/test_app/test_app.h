#pragma once

// What the test application library lets a test read back. Resolved by the
// tests from the same library the engine loaded.

extern "C" {
// The arguments the entry was called with; -1 before it ran.
using TestAppArgumentCount = int (*)();
using TestAppArgument = const char* (*)(int index);
// What the last window-management request ended with: "" while none ended,
// "applied", or the failure's message.
using TestAppWindowOutcome = const char* (*)();
}
