#include "ui/widgets/material_icon.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace {

constexpr auto fontFile = "MaterialIcons-Regular.ttf";
constexpr auto fallbackFamily = "Material Icons";

QString loadIconFamily()
{
    const QString beside = QCoreApplication::applicationDirPath();
    const QStringList candidates{
        beside + QStringLiteral("/data/fonts/"),
        beside + QStringLiteral("/fonts/"),
        QStringLiteral("/usr/share/fonts/truetype/material-design-icons-iconfont/"),
    };
    for (const QString& folder : candidates) {
        const QString path = folder + QLatin1String(fontFile);
        if (!QFile::exists(path)) {
            continue;
        }
        const int id = QFontDatabase::addApplicationFont(path);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) {
            return families.first();
        }
    }
    return QString::fromLatin1(fallbackFamily);
}

} // namespace

QFont materialIconFont(int pixelSize)
{
    // Loaded once; the family name never changes afterwards.
    static const QString family = loadIconFamily();
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QString materialIconText(MaterialIcon icon)
{
    return QString(QChar(static_cast<char16_t>(icon)));
}
