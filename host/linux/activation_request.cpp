/*
 * Turns a start's activation tokens into a short text and back. The text is a fixed first line,
 * then one name=value line for each token that is present, then an empty line that marks the end.
 * Decoding is strict: one bad line rejects the whole request.
 */
#include "activation_request.h"

#include <QList>

#include <algorithm>

namespace {

constexpr char requestLine[] = "activate";
constexpr char xdgActivationTokenName[] = "XDG_ACTIVATION_TOKEN";
constexpr char desktopStartupIdName[] = "DESKTOP_STARTUP_ID";
constexpr qsizetype maximumTokenSize = 512;

// Only printable ASCII without spaces passes, so a token can hold no line break that would split
// its line.
bool isToken(const QByteArray& value)
{
    return !value.isEmpty() && value.size() <= maximumTokenSize
        && std::all_of(value.begin(), value.end(), [](char c) { return c > ' ' && c < 127; });
}

QByteArray tokenOrNothing(const char* name)
{
    const QByteArray value = qgetenv(name);
    return isToken(value) ? value : QByteArray();
}

} // namespace

ActivationRequest ActivationRequest::fromEnvironment()
{
    return {tokenOrNothing(xdgActivationTokenName), tokenOrNothing(desktopStartupIdName)};
}

QByteArray ActivationRequest::encode() const
{
    QByteArray bytes = QByteArray(requestLine) + '\n';
    if (!xdgActivationToken.isEmpty()) {
        bytes += xdgActivationTokenName + ('=' + xdgActivationToken) + '\n';
    }
    if (!desktopStartupId.isEmpty()) {
        bytes += desktopStartupIdName + ('=' + desktopStartupId) + '\n';
    }
    return bytes + '\n';
}

bool ActivationRequest::isComplete(const QByteArray& bytes)
{
    return bytes.endsWith("\n\n");
}

std::optional<ActivationRequest> ActivationRequest::decode(const QByteArray& bytes)
{
    if (!isComplete(bytes) || bytes.size() > maximumSize) {
        return std::nullopt;
    }
    // Dropping the two final breaks leaves "activate" alone for a request without tokens, so the
    // loop does not run.
    QList<QByteArray> lines = bytes.chopped(2).split('\n');
    if (lines.takeFirst() != requestLine) {
        return std::nullopt;
    }
    ActivationRequest request;
    for (const QByteArray& line : lines) {
        const qsizetype equals = line.indexOf('=');
        const QByteArray name = line.left(equals);
        const QByteArray value = line.mid(equals + 1);
        // A missing "=" gives -1 and an empty name gives 0; a later "=" stays in the value.
        if (equals <= 0 || !isToken(value)) {
            return std::nullopt;
        }
        if (name == xdgActivationTokenName) {
            request.xdgActivationToken = value;
        } else if (name == desktopStartupIdName) {
            request.desktopStartupId = value;
        } else {
            return std::nullopt;
        }
    }
    return request;
}
