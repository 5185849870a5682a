#pragma once

#include "platform/first_outcome_promise.h"
#include "logic/models/wifi_status.h"
#include "platform/nl80211/nl80211_channel.h"

#include <chrono>
#include <memory>
#include <thread>

// The one thread the kernel is read on, from the first reading for as long
// as its owner lives: it sleeps until a reading is asked for, reads, settles
// the reading's outcome and sleeps again. One reading at a time.
//
// The kernel may hold a reading inside its send and receive calls for as long
// as a driver keeps its lock, and nothing in this process can end that wait.
// So the thread reads with state of its own (the reader and its channel):
// when the owner goes, the thread is stopped and waited for at most
// stopWaitLimit; one that the kernel still holds then is left to end by itself
// once the kernel lets go, and touches nothing of the owner's meanwhile.
class Nl80211ReadingThread {
public:
    // A reading that is not held ends within milliseconds; this only bounds
    // the wait for one the kernel holds, on the way out.
    static constexpr std::chrono::milliseconds stopWaitLimit{250};

    explicit Nl80211ReadingThread(OpenNl80211Channel open);
    Nl80211ReadingThread(const Nl80211ReadingThread&) = delete;
    Nl80211ReadingThread& operator=(const Nl80211ReadingThread&) = delete;
    ~Nl80211ReadingThread();

    // Whether a reading has been asked for and is not over yet.
    bool busy() const;

    // Asks for one reading, whose outcome the thread settles: the status, or
    // the reader's failure. Only while not busy. The thread starts with the
    // first reading; failing to start it throws std::system_error.
    void read(std::shared_ptr<FirstOutcomePromise<WifiStatus>> outcome);

private:
    struct Shared;
    static void run(Shared& shared);

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};
