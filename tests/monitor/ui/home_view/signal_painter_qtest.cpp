// The graph's geometry, read back from the pixels of an image it was drawn on.

#include "ui/home_view/signal_painter.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

const QColor line(200, 0, 0);
const QColor grid(0, 160, 0);
const QColor fill(0, 0, 255, 38);
const QColor white(255, 255, 255);
constexpr int w = 240;
constexpr int h = 100;

SignalPainter painterOf(std::vector<double> values)
{
    return SignalPainter(std::make_shared<const std::vector<double>>(std::move(values)), line, grid, fill);
}

QImage draw(const SignalPainter& painter)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(white);
    QPainter canvas(&image);
    painter.paint(canvas, QSizeF(w, h));
    return image;
}

bool near(QColor actual, QColor expected, int tolerance = 24)
{
    return std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// The fill colour over the white background.
QColor filled()
{
    const double a = fill.alphaF();
    return QColor::fromRgbF(static_cast<float>(1 - a + a * fill.redF()),
        static_cast<float>(1 - a + a * fill.greenF()), static_cast<float>(1 - a + a * fill.blueF()));
}

} // namespace

class SignalPainterTest : public QObject {
    Q_OBJECT
private slots:
    void fullSignalLiesOnTheTopEdge();
    void noSignalLiesOnTheBottomEdge();
    void valuesBeyondTheRangeLieOnTheNearerEdge_data();
    void valuesBeyondTheRangeLieOnTheNearerEdge();
    void twoValuesSpanTheWidth();
    void dotMarksTheLastValue();
    void fewerThanTwoValuesDrawOnlyTheGrid();
    void pointsAreSpacedByIndex();
    void repaintFollowsTheListObjectNotTheColours();
};

void SignalPainterTest::fullSignalLiesOnTheTopEdge()
{
    const QImage image = draw(painterOf({100, 100}));
    QVERIFY(near(image.pixelColor(w / 2, 0), line));
    // Everything below the line is filled, the grid lines aside.
    QVERIFY(near(image.pixelColor(w / 2, 40), filled(), 6));
    QVERIFY(near(image.pixelColor(w / 2, h - 1), filled(), 6));
}

void SignalPainterTest::noSignalLiesOnTheBottomEdge()
{
    const QImage image = draw(painterOf({0, 0}));
    QVERIFY(near(image.pixelColor(w / 2, h - 1), line));
    QCOMPARE(image.pixelColor(w / 2, 40), white);
}

void SignalPainterTest::valuesBeyondTheRangeLieOnTheNearerEdge_data()
{
    QTest::addColumn<double>("outside");
    QTest::addColumn<double>("edge");
    QTest::newRow("120 is drawn as 100") << 120.0 << 100.0;
    QTest::newRow("-5 is drawn as 0") << -5.0 << 0.0;
}

void SignalPainterTest::valuesBeyondTheRangeLieOnTheNearerEdge()
{
    QFETCH(double, outside);
    QFETCH(double, edge);
    QCOMPARE(draw(painterOf({outside, 50, outside})), draw(painterOf({edge, 50, edge})));
    QCOMPARE(painterOf({outside}).pointAt(0, QSizeF(w, h)).y(), h * (1 - edge / 100));
}

void SignalPainterTest::twoValuesSpanTheWidth()
{
    const QImage image = draw(painterOf({50, 50}));
    QVERIFY(near(image.pixelColor(0, h / 2), line));
    QVERIFY(near(image.pixelColor(w - 20, h / 2), line));
    QVERIFY(near(image.pixelColor(w / 2, h / 2 + 10), filled(), 6));
    QCOMPARE(image.pixelColor(w / 2, h / 2 - 10), white);
}

void SignalPainterTest::dotMarksTheLastValue()
{
    // The last point is (w, 50): a dot of radius 5 in the line colour, ringed
    // in white.
    const QImage image = draw(painterOf({0, 50}));
    QVERIFY(near(image.pixelColor(w - 1, h / 2), line));
    QVERIFY(near(image.pixelColor(w - 5, h / 2), white, 40));
    QVERIFY(near(image.pixelColor(w - 1, h / 2 - 5), white, 40));
}

void SignalPainterTest::fewerThanTwoValuesDrawOnlyTheGrid()
{
    for (const auto& values : {std::vector<double>{}, std::vector<double>{42}}) {
        const QImage image = draw(painterOf(values));
        for (int y = 0; y < h; ++y) {
            const bool gridRow = y == h / 4 || y == h / 2 || y == 3 * h / 4;
            for (const int x : {0, w / 3, w - 1}) {
                const QColor pixel = image.pixelColor(x, y);
                if (gridRow) {
                    // A 1-wide line on a whole-pixel level shades two rows.
                    QVERIFY2(pixel != white && pixel.green() > pixel.red(),
                        qPrintable(QString("grid row %1").arg(y)));
                } else if (pixel != white) {
                    // Antialiasing may tint a neighbour of a grid row, never more.
                    QVERIFY2(
                        std::abs(y - h / 4) <= 1 || std::abs(y - h / 2) <= 1 || std::abs(y - 3 * h / 4) <= 1,
                        qPrintable(QString("stray pixel at row %1").arg(y)));
                }
            }
        }
    }
}

void SignalPainterTest::pointsAreSpacedByIndex()
{
    const SignalPainter painter = painterOf(std::vector<double>(121, 30));
    const QSizeF size(w, h);
    QCOMPARE(painter.pointAt(0, size), QPointF(0, 70));
    QCOMPARE(painter.pointAt(1, size).x(), w / 120.0);
    QCOMPARE(painter.pointAt(120, size).x(), double(w));
}

void SignalPainterTest::repaintFollowsTheListObjectNotTheColours()
{
    auto values = std::make_shared<const std::vector<double>>(std::vector<double>{10, 20});
    const SignalPainter first(values, line, grid, fill);
    QVERIFY(!SignalPainter(values, Qt::black, Qt::black, Qt::black).shouldRepaint(first));
    const auto sameNumbers = std::make_shared<const std::vector<double>>(*values);
    QVERIFY(SignalPainter(sameNumbers, line, grid, fill).shouldRepaint(first));
}

QTEST_MAIN(SignalPainterTest)
#include "signal_painter_qtest.moc"
