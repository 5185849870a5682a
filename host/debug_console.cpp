/*
 * Allocates a console, reopens stdout and stderr on it, then resyncs the C++ and engine streams;
 * without a new console, nothing is changed.
 */
#include "debug_console.h"

#include "quorvel_engine.h"

#include <windows.h>

#include <cstdio>
#include <io.h>
#include <iostream>

void AttachDebugConsole()
{
    if (!AllocConsole())
        return;
    FILE* stream = nullptr;
    if (freopen_s(&stream, "CONOUT$", "w", stdout) != 0)
        _dup2(_fileno(stdout), 1);
    if (freopen_s(&stream, "CONOUT$", "w", stderr) != 0)
        _dup2(_fileno(stdout), 2);
    std::ios::sync_with_stdio(true);
    QuorvelEngineResyncOutputStreams();
}
