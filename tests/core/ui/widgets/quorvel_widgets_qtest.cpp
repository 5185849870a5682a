// The frame's small building blocks: logo and section header.

#include "ui/theme/quorvel_theme.h"
#include "ui/widgets/quorvel_logo.h"
#include "ui/widgets/quorvel_section_header.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

int distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

} // namespace

class QuorvelWidgetsTest : public QObject {
    Q_OBJECT
private slots:
    void logoShadesFromPrimaryToTertiaryWithRoundedCorners();
    void sectionHeaderIsUpperCaseAndCutWithAnEllipsis();
};

void QuorvelWidgetsTest::logoShadesFromPrimaryToTertiaryWithRoundedCorners()
{
    QuorvelLogo logo(100);
    QCOMPARE(logo.size(), QSize(100, 100));
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    logo.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());

    const ColorScheme colors = QuorvelTheme::light().colorScheme;
    // The corner lies outside a radius of 28.
    QCOMPARE(image.pixelColor(2, 2).alpha(), 0);
    QVERIFY(distance(image.pixelColor(12, 12), colors.primary)
        < distance(image.pixelColor(12, 12), colors.tertiary));
    QVERIFY(distance(image.pixelColor(88, 88), colors.tertiary)
        < distance(image.pixelColor(88, 88), colors.primary));
    // The letter sits in the middle, in onPrimary.
    bool letter = false;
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

QTEST_MAIN(QuorvelWidgetsTest)
#include "quorvel_widgets_qtest.moc"
