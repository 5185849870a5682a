/*
 * Serves reads from a hash in memory that writes fill.
 */
#include "app/bootstrap/memory_settings_service.h"

#include <QFuture>

#include <stdexcept>

std::optional<QString> MemorySettingsService::getString(const QString& key) const
{
    const auto found = values_.constFind(key);
    if (found == values_.cend()) {
        return std::nullopt;
    }
    return *found;
}

QFuture<void> MemorySettingsService::setString(const QString& key, const QString& value)
{
    // Stored before the failed future is returned, so getString finds the new value although the
    // caller is told of a failure.
    values_.insert(key, value);
    return QtFuture::makeExceptionalFuture(std::make_exception_ptr(
        std::runtime_error(("settings kept for this run only: " + reason_).toStdString())));
}
