// The graph's geometry, read back from the pixels of an image it was drawn on.

#include "ui/home_view/signal_painter.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

const QColor line(200, 0, 0);
const QColor grid(0, 160, 0);
const QColor fill(0, 0, 255, 38);
const QColor white(255, 255, 255);
constexpr int w = 240;
constexpr int h = 100;

SignalPainter painterOf(std::vector<double> values)
{
    return SignalPainter(
        std::make_shared<const std::vector<double>>(std::move(values)), line, grid, fill, white);
}

// An image of the given size in device-independent pixels, at the given
// number of device pixels to each.
QImage blankImage(QSize size, QColor background, double scale)
{
    QImage image((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(background);
    return image;
}

QImage draw(const SignalPainter& painter, QSize size = QSize(w, h), double scale = 1.0)
{
    QImage image = blankImage(size, painter.backgroundColor(), scale);
    QPainter canvas(&image);
    painter.paint(canvas, QSizeF(size));
    return image;
}

// The graph drawn the plain way, each part in the painter's order with its
// own translucent or antialiased drawing: what the painter's picture must
// look like.
QImage drawPlainly(const SignalPainter& painter, QSize size, double scale)
{
    const double gw = size.width();
    const double gh = size.height();
    QImage image = blankImage(size, painter.backgroundColor(), scale);
    QPainter canvas(&image);
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setPen(QPen(painter.gridColor(), 1.0, Qt::SolidLine, Qt::FlatCap));
    for (const double level : {0.25, 0.5, 0.75}) {
        canvas.drawLine(QPointF(0, level * gh), QPointF(gw, level * gh));
    }
    const std::size_t n = painter.values()->size();
    if (n < 2) {
        return image;
    }
    QPolygonF points;
    for (std::size_t i = 0; i < n; ++i) {
        points.append(painter.pointAt(i, QSizeF(size)));
    }
    QPolygonF area = points;
    area << QPointF(gw, gh) << QPointF(0, gh);
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(painter.fillColor());
    canvas.drawPolygon(area);
    canvas.setRenderHint(QPainter::Antialiasing, true);
    canvas.setBrush(Qt::NoBrush);
    // The line as its segments with a round join at each point, which the
    // cases' values all bend at.
    QList<QLineF> segments;
    for (qsizetype i = 1; i < points.size(); ++i) {
        segments.append(QLineF(points[i - 1], points[i]));
    }
    canvas.setPen(QPen(painter.lineColor(), 2.5, Qt::SolidLine, Qt::FlatCap));
    canvas.drawLines(segments);
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(painter.lineColor());
    for (qsizetype i = 1; i + 1 < points.size(); ++i) {
        canvas.drawEllipse(points[i], 1.25, 1.25);
    }
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(painter.lineColor());
    canvas.drawEllipse(points.back(), 5.0, 5.0);
    canvas.setBrush(Qt::NoBrush);
    canvas.setPen(QPen(Qt::white, 2.0));
    canvas.drawEllipse(points.back(), 5.0, 5.0);
    return image;
}

// The largest difference in any channel of any pixel.
int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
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
    void aStraightRunLooksAlikeWhateverItsValues_data();
    void aStraightRunLooksAlikeWhateverItsValues();
    void repaintFollowsTheListObjectNotTheColours();
    void drawsThePixelsOfPlainDrawing_data();
    void drawsThePixelsOfPlainDrawing();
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

void SignalPainterTest::aStraightRunLooksAlikeWhateverItsValues_data()
{
    QTest::addColumn<std::vector<double>>("ends");
    QTest::addColumn<std::vector<double>>("run");
    // Two minutes at one level: the stroke must not show where the values
    // lie along it, or the picture would change as the samples move on.
    QTest::newRow("level, 121 values") << std::vector<double>{50, 50} << std::vector<double>(121, 50.0);
    QTest::newRow("level, 120 values") << std::vector<double>{63, 63} << std::vector<double>(120, 63.0);
    QTest::newRow("rising") << std::vector<double>{0, 100} << std::vector<double>{0, 25, 50, 75, 100};
}

void SignalPainterTest::aStraightRunLooksAlikeWhateverItsValues()
{
    QFETCH(std::vector<double>, ends);
    QFETCH(std::vector<double>, run);
    const QSize size(400, 300);
    const SignalPainter alone = painterOf(ends);
    const SignalPainter along = painterOf(run);
    QCOMPARE(draw(along, size), draw(alone, size));
    const std::optional<QRectF> changed = along.changedSince(alone, QSizeF(size));
    QVERIFY(changed.has_value());
    QVERIFY(changed->isEmpty());
}

void SignalPainterTest::repaintFollowsTheListObjectNotTheColours()
{
    auto values = std::make_shared<const std::vector<double>>(std::vector<double>{10, 20});
    const SignalPainter first(values, line, grid, fill, white);
    QVERIFY(!SignalPainter(values, Qt::black, Qt::black, Qt::black, Qt::black).shouldRepaint(first));
    const auto sameNumbers = std::make_shared<const std::vector<double>>(*values);
    QVERIFY(SignalPainter(sameNumbers, line, grid, fill, white).shouldRepaint(first));
}

void SignalPainterTest::drawsThePixelsOfPlainDrawing_data()
{
    QTest::addColumn<std::vector<double>>("values");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("scale");
    // Two minutes of a signal that rises and falls by turns.
    std::vector<double> twoMinutes;
    for (int i = 0; i <= 120; ++i) {
        twoMinutes.push_back(55 + 30 * std::sin(i / 9.0) + (i % 2 == 0 ? 6 : -6));
    }
    const QColor light(0xf3, 0xf3, 0xfa);
    const QColor dark(0x1b, 0x1b, 0x21);
    QTest::newRow("two minutes, light") << twoMinutes << QSize(695, 560) << light << 1.0;
    QTest::newRow("two minutes, dark") << twoMinutes << QSize(695, 560) << dark << 1.0;
    // Grid lines between pixel rows, each shading two rows unevenly.
    QTest::newRow("height not a multiple of four") << twoMinutes << QSize(301, 203) << light << 1.0;
    // Drawn at 150 %, where the grid lines fall between device pixels.
    QTest::newRow("scaled by 1.5") << twoMinutes << QSize(301, 203) << light << 1.5;
    // The line runs along a grid line and crosses the others.
    QTest::newRow("on and across the grid")
        << std::vector<double>{50, 50, 75, 25, 100, 0, 50} << QSize(240, 100) << light << 1.0;
    QTest::newRow("no line") << std::vector<double>{42} << QSize(240, 101) << dark << 1.0;
}

void SignalPainterTest::drawsThePixelsOfPlainDrawing()
{
    QFETCH(std::vector<double>, values);
    QFETCH(QSize, size);
    QFETCH(QColor, background);
    QFETCH(double, scale);
    const SignalPainter painter(std::make_shared<const std::vector<double>>(values), QColor(0x3d, 0x5b, 0xa9),
        QColor(0xc4, 0xc6, 0xd0), QColor(61, 91, 169, 38), background);
    QCOMPARE(largestDifference(draw(painter, size, scale), drawPlainly(painter, size, scale)), 0);
}

QTEST_MAIN(SignalPainterTest)
#include "signal_painter_qtest.moc"
