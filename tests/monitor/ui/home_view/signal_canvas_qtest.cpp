// The graph's canvas: how much of itself it paints again for a new painter,
// read back from the window's own buffer rather than from a fresh rendering.

#include "ui/home_view/signal_canvas.h"

#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>

namespace {

const QColor line(0x3d, 0x5b, 0xa9);
const QColor grid(0xc4, 0xc6, 0xd0);
const QColor fill(61, 91, 169, 38);
const QColor background(0xf3, 0xf3, 0xfa);

SignalPainter painterOf(std::vector<double> values, QColor lineColor = line)
{
    return SignalPainter(
        std::make_shared<const std::vector<double>>(std::move(values)), lineColor, grid, fill, background);
}

// What the window shows: its buffer, as it goes to the screen.
QImage shown(QWidget& window)
{
    // One fixed format without alpha lets two grabs be compared by their colours alone.
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The rectangles a widget was asked to paint.
class PaintedRects : public QObject {
public:
    // Only paints after construction are recorded, so the tests create this once the canvas is
    // exposed, leaving the first full paint out.
    explicit PaintedRects(QWidget* watched) { watched->installEventFilter(this); }
    QList<QRect> rects;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            rects.append(static_cast<QPaintEvent*>(event)->rect());
        }
        // Returning false passes the event on, so the canvas still paints and its buffer can be
        // compared afterwards.
        return false;
    }
};

bool showAt(SignalCanvas& canvas, QSize size)
{
    canvas.resize(size);
    canvas.show();
    return QTest::qWaitForWindowExposed(&canvas);
}

} // namespace

class SignalCanvasTest : public QObject {
    Q_OBJECT
private slots:
    void aMovedLineRepaintsItsRowsAlone_data();
    void aMovedLineRepaintsItsRowsAlone();
    void newColoursRepaintEverything();
    void aLineThatRunsAsItRanRepaintsNothing_data();
    void aLineThatRunsAsItRanRepaintsNothing();
};

void SignalCanvasTest::aMovedLineRepaintsItsRowsAlone_data()
{
    QTest::addColumn<std::vector<double>>("before");
    QTest::addColumn<std::vector<double>>("after");
    // At height 300 a value v lies at 300 * (1 - v / 100): these lines run between rows 126 (58)
    // and 180 (40), and below both the fill looks the same.
    QTest::newRow("a step on, the line wavering")
        << std::vector<double>{40, 55, 48, 52, 45} << std::vector<double>{55, 48, 52, 45, 50, 58};
    // 100 lies at row 0, so the end dot is cut by the top edge.
    QTest::newRow("up to the top edge")
        << std::vector<double>{60, 62, 61} << std::vector<double>{62, 61, 100};
    // 0 lies at row 300, the canvas's lower edge, so the changed rows reach the bottom while those
    // well above row 195 (35) stay.
    QTest::newRow("down to the bottom edge") << std::vector<double>{30, 35} << std::vector<double>{35, 0};
    QTest::newRow("the second sample") << std::vector<double>{70, 70} << std::vector<double>{70, 70, 65};
}

void SignalCanvasTest::aMovedLineRepaintsItsRowsAlone()
{
    QFETCH(std::vector<double>, before);
    QFETCH(std::vector<double>, after);
    const QSize size(400, 300);
    SignalCanvas canvas;
    canvas.setPainter(painterOf(before));
    QVERIFY(showAt(canvas, size));
    PaintedRects painted(&canvas);
    canvas.setPainter(painterOf(after));
    // The paint event arrives through the event loop, which QTRY_VERIFY keeps running until a
    // rectangle is recorded.
    QTRY_VERIFY(!painted.rects.isEmpty());
    // Only the height is checked: a repaint may span the full width, as long as it leaves some
    // rows out.
    QVERIFY2(painted.rects.first().height() < size.height(), "the whole canvas was painted again");

    // Pixel for pixel what a canvas painting the new picture whole shows.
    SignalCanvas fresh;
    fresh.setPainter(painterOf(after));
    QVERIFY(showAt(fresh, size));
    // Too small a repainted area would leave pixels of the old line or dot in the first canvas and
    // make the two differ.
    QCOMPARE(shown(canvas), shown(fresh));
}

void SignalCanvasTest::newColoursRepaintEverything()
{
    SignalCanvas canvas;
    canvas.setPainter(painterOf({40, 50}));
    QVERIFY(showAt(canvas, QSize(400, 300)));
    PaintedRects painted(&canvas);
    // The values alone would need only the rows around 150 to 180; it is the new line colour that
    // calls for the whole canvas.
    canvas.setPainter(painterOf({40, 50, 45}, Qt::red));
    QTRY_VERIFY(!painted.rects.isEmpty());
    QCOMPARE(painted.rects.first(), canvas.rect());
}

void SignalCanvasTest::aLineThatRunsAsItRanRepaintsNothing_data()
{
    QTest::addColumn<std::vector<double>>("before");
    QTest::addColumn<std::vector<double>>("after");
    // painterOf builds a new list each time, so the numbers are equal but the list object is not.
    QTest::newRow("the same values") << std::vector<double>{40, 55, 48} << std::vector<double>{40, 55, 48};
    // Count first, then value: 120 and 121 samples of 58 have differently spaced points, yet both
    // draw one level line at row 126.
    QTest::newRow("one level, a sample more")
        << std::vector<double>(120, 58.0) << std::vector<double>(121, 58.0);
}

void SignalCanvasTest::aLineThatRunsAsItRanRepaintsNothing()
{
    QFETCH(std::vector<double>, before);
    QFETCH(std::vector<double>, after);
    SignalCanvas canvas;
    canvas.setPainter(painterOf(before));
    QVERIFY(showAt(canvas, QSize(400, 300)));
    PaintedRects painted(&canvas);
    canvas.setPainter(painterOf(after));
    // A paint that must not come cannot be waited for, so the event loop runs a fixed 100 ms to
    // let a stray one arrive.
    QTest::qWait(100);
    QCOMPARE(painted.rects, QList<QRect>());
    // The painter kept is the new one, which a later change is measured by.
    QCOMPARE(*canvas.painter()->values(), after);
}

QTEST_MAIN(SignalCanvasTest)
#include "signal_canvas_qtest.moc"
