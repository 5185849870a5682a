#include "platform/win32/bounded_pipe.h"

#include <windows.h>

#include <mutex>
#include <utility>

struct BoundedPipe::Reading {
    std::size_t limit = 0;
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    std::mutex mutex;
    Done done;

    void run()
    {
        Output output;
        char chunk[64 * 1024];
        DWORD read = 0;
        while (ReadFile(readEnd, chunk, sizeof(chunk), &read, nullptr) && read > 0) {
            if (output.bytes.size() + read > limit) {
                output = Output{{}, true};
                break;
            }
            output.bytes.append(chunk, read);
        }
        // Closed here, at once: a writer that goes on fails instead of
        // filling anything.
        CloseHandle(std::exchange(readEnd, nullptr));
        const std::lock_guard lock(mutex);
        if (done) {
            std::exchange(done, nullptr)(std::move(output));
        }
    }
};

BoundedPipe::BoundedPipe(std::size_t limit)
    : reading_(std::make_shared<Reading>())
{
    reading_->limit = limit;
    SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
    if (!CreatePipe(&reading_->readEnd, &reading_->writeEnd, &inheritable, 0)) {
        reading_->readEnd = reading_->writeEnd = nullptr;
        return;
    }
    // Only the child's end is handed on.
    SetHandleInformation(reading_->readEnd, HANDLE_FLAG_INHERIT, 0);
}

BoundedPipe::~BoundedPipe()
{
    {
        const std::lock_guard lock(reading_->mutex);
        reading_->done = nullptr;
    }
    if (reading_->writeEnd != nullptr) {
        CloseHandle(reading_->writeEnd);
    }
    if (thread_ == nullptr) {
        if (reading_->readEnd != nullptr) {
            CloseHandle(reading_->readEnd);
        }
        return;
    }
    // The writers are normally gone by now and the reading has ended. One
    // still blocked is cancelled and not waited for: the thread keeps its own
    // share of the state and calls nothing any more, and a close that left
    // several programs behind must not wait on each of their pipes in turn.
    if (WaitForSingleObject(thread_, 0) != WAIT_OBJECT_0) {
        CancelSynchronousIo(thread_);
    }
    CloseHandle(thread_);
}

void* BoundedPipe::writeEnd() const
{
    return reading_->writeEnd;
}

void BoundedPipe::startReading(Done done)
{
    if (reading_->readEnd == nullptr) {
        done(Output{});
        return;
    }
    CloseHandle(std::exchange(reading_->writeEnd, nullptr));
    reading_->done = std::move(done);
    auto* shared = new std::shared_ptr<Reading>(reading_);
    thread_ = CreateThread(
        nullptr, 0,
        [](void* parameter) -> DWORD {
            const std::unique_ptr<std::shared_ptr<Reading>> reading(
                static_cast<std::shared_ptr<Reading>*>(parameter));
            (*reading)->run();
            return 0;
        },
        shared, 0, nullptr);
    if (thread_ == nullptr) {
        // Without a thread to read it the output is lost, not waited for.
        delete shared;
        CloseHandle(std::exchange(reading_->readEnd, nullptr));
        std::exchange(reading_->done, nullptr)(Output{});
    }
}
