#pragma once

#include "logic/models/reading_error.h"
#include "logic/models/wlan_source.h"

#include <QPromise>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A test double for the report source. Every call hands out a report that
// the test settles later with answer, fail or abandon, unless a fixed text is set,
// which is delivered at once.
class FakeWlanSource final : public WlanSource {
public:
    QFuture<QString> interfaces() override
    {
        if (throwOnCall) {
            throw std::runtime_error(*throwOnCall);
        }
        auto& promise = *pending_.emplace_back(std::make_unique<QPromise<QString>>());
        promise.start();
        if (fixedReport) {
            answer(pending_.size() - 1, *fixedReport);
        }
        return promise.future();
    }

    void answer(std::size_t call, const QString& report)
    {
        pending_.at(call)->addResult(report);
        pending_.at(call)->finish();
    }

    void fail(std::size_t call, const std::string& message)
    {
        pending_.at(call)->setException(std::make_exception_ptr(std::runtime_error(message)));
        pending_.at(call)->finish();
    }

    void failWith(std::size_t call, const ReadingError& error)
    {
        pending_.at(call)->setException(std::make_exception_ptr(ReadingFailure(error)));
        pending_.at(call)->finish();
    }

    // The report is dropped unanswered, which cancels it.
    void abandon(std::size_t call) { pending_.at(call).reset(); }

    std::size_t calls() const { return pending_.size(); }

    std::optional<QString> fixedReport;
    std::optional<std::string> throwOnCall;

private:
    std::vector<std::unique_ptr<QPromise<QString>>> pending_;
};
