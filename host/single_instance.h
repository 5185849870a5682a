#pragma once

#include <windows.h>

#include <string>

// One running program per user and settings folder: two would both poll and
// both write the same settings. A named mutex of the user's session decides
// which program runs: the first start owns it for its whole life, and the
// system releases it when that program ends in any way, even killed. The
// owner publishes its window, with its process id, in a named object beside
// it; that only carries a later start's request to come to the front.
//
// A later start hands over only to a published window that is still the
// running program's and answers the request in time (SendMessageTimeout);
// only then does it let that program take the foreground. Otherwise it waits
// until the program answers or ends, whichever comes first: one that is
// closing, or is killed, lets this start go ahead in its place, and one that
// hangs for a while still comes to the front once it answers. Either way the
// user gets the window the start was for, and never two programs at once.
class SingleInstance {
public:
    // The key names the settings folder in use: starts with different keys
    // run side by side.
    explicit SingleInstance(const std::wstring& key);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when the running program took the request; this one then ends
    // without a window. Otherwise this program is the one from now on.
    bool HandOver();

    // The running program's window, which later starts ask to come to the
    // front.
    void Publish(HWND window);

    // The message a later start sends the running program's window, and the
    // answer of a window that came to the front.
    static UINT BringToFrontMessage();
    static constexpr LRESULT broughtToFront = 0x4b56;

private:
    HANDLE lock;
    HANDLE published;
    bool owner;
};
