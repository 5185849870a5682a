#pragma once

#include <QFuture>
#include <QString>

// Where the interface report comes from. The monitor asks once a second;
// tests and systems without the Windows network shell put their own source
// in through wlanSourceProvider.
class WlanSource {
public:
    WlanSource() = default;
    WlanSource(const WlanSource&) = delete;
    WlanSource& operator=(const WlanSource&) = delete;
    virtual ~WlanSource() = default;

    // The complete report text. A failure is a ReadingFailure, which the panel
    // words in the interface language; any other exception counts as unknown.
    virtual QFuture<QString> interfaces() = 0;
};
