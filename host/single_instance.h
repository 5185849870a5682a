#pragma once

#include <windows.h>

#include <string>

// One running program per user and settings folder: two would both poll and
// both write the same settings. A named mutex of the user's session decides
// which program runs: the first start owns it for its whole life, and the
// system releases it when that program ends in any way, even killed. The
// owner publishes its process id, and later its window, in a named object
// beside it; that only carries a later start's request to come to the front.
//
// A later start hands over only to a published window that is still the
// running program's and answers the request in time (SendMessageTimeout);
// only then does it let that program take the foreground. Otherwise it waits
// until the program answers or ends, whichever comes first: one that is
// closing, or is killed, lets this start go ahead in its place, and one that
// hangs for a while still comes to the front once it answers. Either way the
// user gets the window the start was for, and never two programs at once.
//
// Only one start waits at a time: a second mutex marks the waiting one, which
// publishes the window it shows meanwhile; every further start brings that
// window to the front and ends at once, rather than pile up behind it.
class SingleInstance {
public:
    enum class Outcome {
        // The running program, or the start already waiting for it, took the
        // request: this start ends without a window.
        handedOver,
        // No program runs: this one is the program from now on.
        running,
        // The program runs but has not answered yet: this start waits on.
        unanswered,
    };

    // The key names the settings folder in use: starts with different keys
    // run side by side.
    explicit SingleInstance(const std::wstring& key);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Decides, waiting up to patienceMs for the running program's answer.
    // After a moment without one it says on standard error that it waits.
    Outcome HandOver(DWORD patienceMs);

    // Once unanswered: looks again without waiting. The running program is
    // asked once more, and its answer, whenever it comes, is seen by a later
    // call made while the thread's messages are being dispatched.
    Outcome KeepWaiting();

    // Whether this start may end the running program: the system lets it.
    bool CanEndRunningProgram() const;
    // Ends it at once, as it stands; a start that waits then takes its place.
    void EndRunningProgram();

    // The running program's window, which later starts ask to come to the
    // front.
    void Publish(HWND window);
    // The window a waiting start shows, which further starts bring to the
    // front.
    void PublishWaiting(HWND window);

    // The message a later start sends the running program's window, and the
    // answer of a window that came to the front.
    static UINT BringToFrontMessage();
    static constexpr LRESULT broughtToFront = 0x4b56;

private:
    // Takes the lock if it comes free within waitMs.
    bool TryLock(DWORD waitMs = 0);
    DWORD RunningProgram() const;

    HANDLE lock;
    HANDLE published;
    HANDLE waiting;
    HANDLE publishedWaiting;
    bool owner;
    bool waiter;
    // The answer to the request sent while the notice shows: 0 none yet,
    // 1 asked, 2 came to the front.
    LONG answer;
    HWND asked;
};
