/*
 * Joins the site, an optional language code and the feedback path with single slashes, however
 * many slashes app.url ends in.
 */
#include "analytics/quorvel_feedback_url.h"

QString quorvelFeedbackUrl(const AppSpec& app, const QString& languageCode)
{
    QString site = app.url;
    while (site.endsWith(u'/')) {
        site.chop(1);
    }
    if (languageCode == QStringLiteral("en")) {
        return site + QStringLiteral("/feedback/");
    }
    return site + u'/' + languageCode + QStringLiteral("/feedback/");
}
