#pragma once

// What the settings writer child stores, shared with the test that kills it.

#include <QString>

#include <string>

// The value of the n-th write of the writer named label: its number, the
// label, then padding long enough that a write spends a while on the disk.
inline QString childCounterValue(qint64 n, const QString& label = {})
{
    return QString::number(n) + u':' + label + QString(64 * 1024, u'x');
}

// settings.json as it stands after the n-th write of the writer named label.
inline std::string childSettingsFile(qint64 n, const QString& label = {})
{
    return "{\n  \"counter\": \"" + childCounterValue(n, label).toStdString() + "\"\n}";
}
