#include "analytics/quorvel_tracked_url.h"

#include <QUrl>

namespace {

// Form encoding over UTF-8: letters, digits and "-._~" as they are, a space
// as "+", every other byte as %XX in upper-case hex.
QString encodeQueryValue(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value, " ").replace(' ', '+'));
}

} // namespace

QString quorvelTrackedUrl(const AppSpec& app, const QString& address, const QString& medium)
{
    const QChar separator = address.contains(u'?') ? u'&' : u'?';
    return address + separator + QStringLiteral("utm_source=") + encodeQueryValue(app.id)
        + QStringLiteral("&utm_medium=") + encodeQueryValue(medium) + QStringLiteral("&utm_campaign=")
        + encodeQueryValue(u'v' + app.version);
}
