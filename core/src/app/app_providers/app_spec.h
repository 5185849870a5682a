#pragma once

#include <QSizeF>
#include <QString>

// The product's identity and window geometry, handed to the frame by the
// product's entry. The frame holds no values of its own.
struct AppSpec {
    // Lower-case slug: the settings folder, the installer's registry key and
    // the source of tracked links.
    QString id;
    QString name;
    // Without a leading "v".
    QString version;
    QString company;
    // The maker's site: scheme and host, no path.
    QString url;
    // Logical pixels.
    QSizeF windowSize;
    QSizeF minWindowSize;

    bool operator==(const AppSpec&) const = default;
};
