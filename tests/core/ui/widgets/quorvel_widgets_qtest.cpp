// The frame's small building blocks: logo, section header and icons.

#include "ui/theme/quorvel_theme.h"
#include "ui/widgets/material_icon.h"
#include "ui/widgets/quorvel_logo.h"
#include "ui/widgets/quorvel_section_header.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// Sums the differences of the three colour channels, from 0 for equal colours to 765 for black
// against white. Alpha is left out.
int distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

} // namespace

// Qt Test runs the private slots as tests. The one ending in _data supplies rows instead, so the
// slot it is named after runs three times, once per icon.
class QuorvelWidgetsTest : public QObject {
    Q_OBJECT
private slots:
    void logoShadesFromPrimaryToTertiaryWithRoundedCorners();
    void sectionHeaderIsUpperCaseAndCutWithAnEllipsis();
    void iconFontHoldsEveryIconOutlined();
    void themeIconsAreOutlinedNotFilled_data();
    void themeIconsAreOutlinedNotFilled();
};

void QuorvelWidgetsTest::logoShadesFromPrimaryToTertiaryWithRoundedCorners()
{
    QuorvelLogo logo(100);
    QCOMPARE(logo.size(), QSize(100, 100));
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Empty flags leave out the window background, which would otherwise fill the corners and hide
    // whether they are rounded.
    logo.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());

    const ColorScheme colors = QuorvelTheme::light().colorScheme;
    // The corner lies outside a radius of 28.
    QCOMPARE(image.pixelColor(2, 2).alpha(), 0);
    // With a radius of 28 the corner's arc is centred on (28, 28). The pixel (2, 2) is about 37
    // away and outside, (12, 12) about 23 away and inside, so it shows the logo's own colour.
    QVERIFY(distance(image.pixelColor(12, 12), colors.primary)
        < distance(image.pixelColor(12, 12), colors.tertiary));
    QVERIFY(distance(image.pixelColor(88, 88), colors.tertiary)
        < distance(image.pixelColor(88, 88), colors.primary));
    // The letter sits in the middle, in onPrimary.
    bool letter = false;
    // Walks along the middle row and stops at the first pixel near onPrimary; the tolerance of 40
    // allows for smoothed edges.
    for (int x = 30; x < 70 && !letter; ++x) {
        letter = distance(image.pixelColor(x, 50), colors.onPrimary) < 40;
    }
    QVERIFY(letter);
}

void QuorvelWidgetsTest::sectionHeaderIsUpperCaseAndCutWithAnEllipsis()
{
    QuorvelSectionHeader header(QStringLiteral("Подключение"));
    QCOMPARE(header.text(), QStringLiteral("ПОДКЛЮЧЕНИЕ"));
    QVERIFY(std::abs(header.font().letterSpacing() - 0.8) < 0.01);
    QCOMPARE(header.font().letterSpacingType(), QFont::AbsoluteSpacing);
    // A layout may give it less than its text: it then ends in an ellipsis
    // rather than pushing its neighbours.
    QVERIFY(header.minimumSizeHint().width() < header.fontMetrics().horizontalAdvance(header.text()) / 4);
}

void QuorvelWidgetsTest::iconFontHoldsEveryIconOutlined()
{
    const QFont font = materialIconFont(24);
    // Qt silently substitutes another family when one is missing. QFontInfo tells which font is
    // really used, where QFont would repeat the requested name.
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Material Icons Outlined"));
    const QFontMetrics metrics(font);
    for (const MaterialIcon icon :
        {MaterialIcon::lightMode, MaterialIcon::darkMode, MaterialIcon::brightnessAuto,
            MaterialIcon::language, MaterialIcon::moreVert, MaterialIcon::mailOutline}) {
        // The enumerator's value is the icon's code point in the font.
        QVERIFY2(metrics.inFontUcs4(static_cast<uint>(icon)), qPrintable(materialIconText(icon)));
    }
}

void QuorvelWidgetsTest::themeIconsAreOutlinedNotFilled_data()
{
    QTest::addColumn<MaterialIcon>("icon");
    QTest::newRow("light_mode") << MaterialIcon::lightMode;
    QTest::newRow("dark_mode") << MaterialIcon::darkMode;
    QTest::newRow("brightness_auto") << MaterialIcon::brightnessAuto;
}

void QuorvelWidgetsTest::themeIconsAreOutlinedNotFilled()
{
    // Where the filled icons have a solid sun, moon or badge, the outlined
    // ones draw its outline: the glyph inks little of its box and leaves the
    // middle of it mostly open.
    QFETCH(MaterialIcon, icon);
    constexpr int side = 96;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the pixels are read.
        QPainter painter(&image);
        painter.setFont(materialIconFont(side));
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignCenter, materialIconText(icon));
    }
    // Pixels less than half covered count as empty, so smoothed edges do not swell the share.
    const auto inked = [&](int x, int y) { return image.pixelColor(x, y).alpha() > 127; };
    // Starts as a null rectangle; uniting it with each inked pixel grows it to the glyph's bounds.
    QRect box;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (inked(x, y)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    // Also stops the test when nothing was drawn: a null box would make inkShare() divide by zero.
    QVERIFY(box.width() > side / 2 && box.height() > side / 2);
    // The share of inked pixels, from 0 to 1. QRect's bottom() and right() are the last pixels
    // inside, hence the inclusive loops.
    const auto inkShare = [&](const QRect& area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                count += inked(x, y) ? 1 : 0;
            }
        }
        return double(count) / (area.width() * area.height());
    };
    // The middle ninth of the box: one 72 wide that begins at 12 gives the columns 36 to 59.
    const QRect middle(
        box.left() + box.width() / 3, box.top() + box.height() / 3, box.width() / 3, box.height() / 3);
    QVERIFY2(inkShare(box) < 0.4, qPrintable(QString::number(inkShare(box))));
    QVERIFY2(inkShare(middle) < 0.6, qPrintable(QString::number(inkShare(middle))));
}

QTEST_MAIN(QuorvelWidgetsTest)
#include "quorvel_widgets_qtest.moc"
