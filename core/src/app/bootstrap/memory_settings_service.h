#pragma once

#include "services/settings/settings_service.h"

#include <QHash>

// Stands in for the settings file when it cannot be used at all: choices
// hold for this run, and every write reports that it did not reach a disk.
class MemorySettingsService final : public SettingsService {
public:
    // reason: why the file cannot be used, repeated in every write's failure.
    explicit MemorySettingsService(QString reason)
        : reason_(std::move(reason))
    {
    }

    std::optional<QString> getString(const QString& key) const override;
    QFuture<void> setString(const QString& key, const QString& value) override;

private:
    QString reason_;
    QHash<QString, QString> values_;
};
