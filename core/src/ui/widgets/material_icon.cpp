#include "ui/widgets/material_icon.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// The outlined icons, cut down to the glyphs of MaterialIcon and built into
// the library, so that no system font (the filled variant, where there is
// one) can stand in for them.
constexpr auto fontResource = ":/quorvel/fonts/material-icons-outlined-subset.otf";

QString loadIconFamily()
{
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(fontResource));
    return QFontDatabase::applicationFontFamilies(id).value(0);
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
