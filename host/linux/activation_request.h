#pragma once

#include <QByteArray>

#include <optional>

// What a later start sends the running program: come to the front, with the
// later start's own activation token, since a desktop lets a program in the
// background take the focus only with the token of what the user just did
// (XDG_ACTIVATION_TOKEN on Wayland, DESKTOP_STARTUP_ID on X11).
struct ActivationRequest {
    QByteArray xdgActivationToken;
    QByteArray desktopStartupId;

    // The tokens this start was given; one that is not printable text of a
    // sane length is left out.
    static ActivationRequest fromEnvironment();

    // The request as lines, ended by an empty line.
    QByteArray encode() const;
    // True once the bytes hold the end of a request.
    static bool isComplete(const QByteArray& bytes);
    // The request in complete bytes, or none when they are not one of ours.
    static std::optional<ActivationRequest> decode(const QByteArray& bytes);

    // No request of ours is longer.
    static constexpr qsizetype maximumSize = 2048;
    // The running program's answer once it took a request.
    static constexpr char answer[] = "activated\n";
};
