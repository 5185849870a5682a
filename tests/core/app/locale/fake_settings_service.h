#pragma once

#include "services/settings/settings_service.h"

#include <QFuture>
#include <QPromise>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

// A settings store in memory that records every write. Writes finish at once
// unless told to stay pending or to fail.
class FakeSettingsService final : public SettingsService {
public:
    enum class Writes { succeed, stayPending, fail };

    std::optional<QString> getString(const QString& key) const override
    {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }

    QFuture<void> setString(const QString& key, const QString& value) override
    {
        if (onWrite) {
            onWrite();
        }
        values[key] = value;
        writes.emplace_back(key, value);
        auto promise = std::make_shared<QPromise<void>>();
        promise->start();
        if (writeOutcome == Writes::fail) {
            promise->setException(std::make_exception_ptr(std::runtime_error("disk full")));
        }
        if (writeOutcome == Writes::stayPending) {
            pending.push_back(promise);
        } else {
            promise->finish();
        }
        return promise->future();
    }

    std::map<QString, QString> values;
    std::vector<std::pair<QString, QString>> writes;
    Writes writeOutcome = Writes::succeed;
    // Called at the start of each write, before anything changes.
    std::function<void()> onWrite;
    std::vector<std::shared_ptr<QPromise<void>>> pending;
};
