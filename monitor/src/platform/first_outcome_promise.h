#pragma once

#include <QFuture>
#include <QPromise>

#include <atomic>
#include <exception>

// A result on its way that the first of its possible outcomes settles (done,
// failed, timed out); whatever comes after is ignored. The outcomes may come
// from different threads.
template <class T> class FirstOutcomePromise {
public:
    FirstOutcomePromise() { promise_.start(); }

    QFuture<T> future() { return promise_.future(); }

    void resolve(const T& value)
    {
        if (claim()) {
            promise_.addResult(value);
            promise_.finish();
        }
    }

    void reject(std::exception_ptr failure)
    {
        if (claim()) {
            promise_.setException(std::move(failure));
            promise_.finish();
        }
    }

private:
    bool claim() { return !settled_.exchange(true); }

    QPromise<T> promise_;
    std::atomic<bool> settled_ = false;
};
