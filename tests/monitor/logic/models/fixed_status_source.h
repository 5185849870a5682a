#pragma once

#include "logic/models/wifi_status_source.h"

#include <QFuture>
#include <QString>

#include <optional>
#include <stdexcept>
#include <string>

// A test double for a source that reads the status itself: answers with the
// status set, or fails with the message set.
class FixedStatusSource final : public WifiStatusSource {
public:
    QFuture<WifiStatus> status() override
    {
        if (failure) {
            return QtFuture::makeExceptionalFuture<WifiStatus>(
                std::make_exception_ptr(std::runtime_error(*failure)));
        }
        return QtFuture::makeReadyFuture(next);
    }
    QString name() const override { return shownName; }

    QString shownName = QStringLiteral("fixed");
    WifiStatus next;
    std::optional<std::string> failure;
};
