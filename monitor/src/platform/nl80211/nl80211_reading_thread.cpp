#include "platform/nl80211/nl80211_reading_thread.h"

#include "platform/nl80211/nl80211_reader.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <utility>

struct Nl80211ReadingThread::Shared {
    explicit Shared(OpenNl80211Channel open)
        : reader(std::move(open))
    {
    }

    // Used by the thread alone.
    Nl80211Reader reader;

    std::mutex mutex;
    // The thread waits on it for a reading asked for, or to stop.
    std::condition_variable wake;
    // The owner waits on it for the thread's end.
    std::condition_variable ended;
    // The reading asked for and not yet taken up by the thread.
    std::shared_ptr<FirstOutcomePromise<WifiStatus>> asked;
    bool underWay = false;
    bool stopping = false;
    bool over = false;
};

Nl80211ReadingThread::Nl80211ReadingThread(OpenNl80211Channel open)
    : shared_(std::make_shared<Shared>(std::move(open)))
{
}

Nl80211ReadingThread::~Nl80211ReadingThread()
{
    if (!thread_.joinable()) {
        return;
    }
    std::unique_lock lock(shared_->mutex);
    shared_->stopping = true;
    shared_->wake.notify_all();
    const bool over = shared_->ended.wait_for(lock, stopWaitLimit, [this] { return shared_->over; });
    lock.unlock();
    if (over) {
        thread_.join();
    } else {
        thread_.detach();
    }
}

bool Nl80211ReadingThread::busy() const
{
    const std::lock_guard lock(shared_->mutex);
    return shared_->underWay;
}

void Nl80211ReadingThread::read(std::shared_ptr<FirstOutcomePromise<WifiStatus>> outcome)
{
    if (!thread_.joinable()) {
        thread_ = std::thread([shared = shared_] { run(*shared); });
    }
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->asked = std::move(outcome);
        shared_->underWay = true;
    }
    // Woken after the lock is let go, so that it does not wake only to wait
    // for it.
    shared_->wake.notify_one();
}

void Nl80211ReadingThread::run(Shared& shared)
{
    std::unique_lock lock(shared.mutex);
    for (;;) {
        shared.wake.wait(lock, [&shared] { return shared.stopping || shared.asked; });
        if (shared.stopping) {
            break;
        }
        const auto outcome = std::exchange(shared.asked, nullptr);
        lock.unlock();
        std::optional<WifiStatus> status;
        std::exception_ptr failure;
        try {
            status = shared.reader.read();
        } catch (...) {
            failure = std::current_exception();
        }
        // Over before its outcome is settled, so that a poll that finds the
        // outcome settled finds the thread free as well.
        lock.lock();
        shared.underWay = false;
        lock.unlock();
        if (status) {
            outcome->resolve(*status);
        } else {
            outcome->reject(failure);
        }
        lock.lock();
    }
    shared.over = true;
    shared.ended.notify_all();
}
