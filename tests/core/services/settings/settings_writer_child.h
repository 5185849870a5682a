#pragma once

// What the settings writer child stores, shared with the test that kills it.

#include <QString>

#include <string>

// The value of the n-th write: its number, then padding long enough that a
// write spends a while on the disk.
inline QString childCounterValue(qint64 n)
{
    return QString::number(n) + u':' + QString(64 * 1024, u'x');
}

// settings.json as it stands after the n-th write.
inline std::string childSettingsFile(qint64 n)
{
    return "{\n  \"counter\": \"" + childCounterValue(n).toStdString() + "\"\n}";
}
