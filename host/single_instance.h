#pragma once

#include <windows.h>

#include <string>

// One running program per user and settings folder: two would both poll and
// both write the same settings. The first start holds a named object of the
// user's session, in which it publishes its window once that exists; a later
// start with the same key finds the object, lets the first program take the
// foreground (AllowSetForegroundWindow), asks its window to come to the front
// and ends. The system removes the object with the last process holding it,
// so a program that crashed never keeps the next one from starting.
class SingleInstance {
public:
    // The key names the settings folder in use: starts with different keys
    // run side by side.
    explicit SingleInstance(const std::wstring& key);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when another program with the same key runs; it was asked to come
    // to the front when its window could be found within a moment. This one
    // then ends without a window.
    bool HandOver();

    // The first program's window, which later starts ask to come to the front.
    void Publish(HWND window);

    // The message a later start posts to the first program's window.
    static UINT BringToFrontMessage();

private:
    HANDLE mapping;
    bool existed;
};
