// The graph panel: what it shows for the samples in the state, and how it
// starts and stops the monitor.

#include "korvane_view_fixture.h"

#include "ui/home_view/graph_area.h"
#include "ui/home_view/signal_canvas.h"

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>

namespace {

// Drives a GraphArea with reports from a FakeWlanSource and checks its current page, its texts,
// its accessible description, its hold on the monitor and the pixels it draws. The panel starts
// the monitor only once the event loop turns, so the tests differ in whether they wait for that
// start, prevent it or read the panel before it. Samples come from pollOnce, and what they change
// is read back through child widgets. Tests that need an exact number of samples let the monitor's
// first poll pass and then stop it.
bool showsCanvas(GraphArea& graph)
{
    // findChild also finds hidden widgets, so finding the canvas proves nothing: it has to be the
    // page in front.
    return graph.findChild<QStackedWidget*>()->currentWidget() == graph.findChild<SignalCanvas*>();
}

} // namespace

// Each test builds its own source and container, so none relies on another's state. The container
// is declared before the panel and so outlives it, which matters because a panel being destroyed
// still stops the monitor.
class GraphAreaTest : public QObject {
    Q_OBJECT
private slots:
    void waitsUntilTwoSamples();
    void everyBuildMakesANewValueList();
    void startsTheMonitorAfterItsFirstBuild();
    void discardedBeforeTheDeferredStartNeverStarts();
    void discardedStopsTheMonitor();
    void textsFollowTheLanguage();
    void describesWhatItShows_data();
    void describesWhatItShows();
    void drawsWholePastTheGraphsEdges_data();
    void drawsWholePastTheGraphsEdges();
};

void GraphAreaTest::waitsUntilTwoSamples()
{
    auto source = std::make_shared<FakeWlanSource>();
    // The panel's own first poll gets a report without a signal, which adds no sample to the two
    // counted below.
    source->reports = {disconnectedReport()};
    ProviderContainer container(viewOverrides(source));
    GraphArea graph(container);
    // The samples come from the test's own polls, not from the timer.
    QTRY_VERIFY(source->calls == 1);
    // Stopping any earlier would be undone by the deferred start, which would set the monitor
    // running again.
    container.controller(korvaneProvider).stop();
    source->reports = {interfaceReport({.signal = 40}), interfaceReport({.signal = 80})};

    QVERIFY(!showsCanvas(graph));
    QCOMPARE(graph.findChild<QLabel*>(QStringLiteral("graphWaiting"))->text(),
        QStringLiteral("Waiting for the first sample…"));
    QVERIFY(pollOnce(container));
    QVERIFY(!showsCanvas(graph));
    QVERIFY(pollOnce(container));
    QVERIFY(showsCanvas(graph));
    const auto& painter = graph.findChild<SignalCanvas*>()->painter();
    QVERIFY(painter.has_value());
    // One report is taken per poll, and the oldest sample comes first in the list.
    QCOMPARE(*painter->values(), (std::vector<double>{40, 80}));
}

void GraphAreaTest::everyBuildMakesANewValueList()
{
    auto source = std::make_shared<FakeWlanSource>();
    source->reports = {interfaceReport({.signal = 40})};
    ProviderContainer container(viewOverrides(source));
    GraphArea graph(container);
    QVERIFY(pollOnce(container));
    QVERIFY(pollOnce(container));
    QTRY_VERIFY(showsCanvas(graph));
    // A copy, because the rebuild gives the canvas another painter and the old one is needed for
    // comparison.
    const SignalPainter before = *graph.findChild<SignalCanvas*>()->painter();

    // A change of language rebuilds the panel: a new list, so a repaint.
    container.controller(quorvelLocaleProvider).set(QuorvelLocale::de);
    // There is no wait before this, so the rebuild has to happen within set(). A wait would also
    // let the running monitor add a third sample and make the lists differ.
    const SignalPainter after = *graph.findChild<SignalCanvas*>()->painter();
    QVERIFY(after.shouldRepaint(before));
    QCOMPARE(*after.values(), *before.values());
}

void GraphAreaTest::startsTheMonitorAfterItsFirstBuild()
{
    auto source = std::make_shared<FakeWlanSource>();
    source->reports = {interfaceReport({})};
    ProviderContainer container(viewOverrides(source));
    GraphArea graph(container);

    // Not while it is being built: the start is deferred.
    QCOMPARE(graph.startedController(), nullptr);
    // The event loop has not turned since the constructor, so nothing deferred can have run yet.
    QCOMPARE(source->calls, 0);
    QTRY_VERIFY(graph.startedController() != nullptr);
    QCOMPARE(graph.startedController(), &container.controller(korvaneProvider));
    QVERIFY(container.controller(korvaneProvider).isRunning());
    // Waited for separately, since a running monitor need not have read its source yet.
    QTRY_VERIFY(source->calls >= 1);
}

void GraphAreaTest::discardedBeforeTheDeferredStartNeverStarts()
{
    auto source = std::make_shared<FakeWlanSource>();
    ProviderContainer container(viewOverrides(source));
    delete new GraphArea(container);
    // Gives a start left pending by the deleted panel time to fire; without the wait the checks
    // below would pass even if it were still queued.
    QTest::qWait(20);
    QVERIFY(!container.controller(korvaneProvider).isRunning());
    QCOMPARE(source->calls, 0);
}

void GraphAreaTest::discardedStopsTheMonitor()
{
    auto source = std::make_shared<FakeWlanSource>();
    source->reports = {interfaceReport({})};
    ProviderContainer container(viewOverrides(source));
    auto graph = std::make_unique<GraphArea>(container);
    QTRY_VERIFY(container.controller(korvaneProvider).isRunning());
    graph.reset();
    // Checked without waiting: the stop must be complete when the destructor returns.
    QVERIFY(!container.controller(korvaneProvider).isRunning());

    // A new panel starts it again.
    GraphArea again(container);
    QTRY_VERIFY(container.controller(korvaneProvider).isRunning());
}

void GraphAreaTest::textsFollowTheLanguage()
{
    ProviderContainer container(viewOverrides(std::make_shared<FakeWlanSource>(), QuorvelLocale::ja));
    GraphArea graph(container);
    QCOMPARE(graph.findChild<QLabel*>(QStringLiteral("graphHeader"))->text(),
        QStringLiteral("電波強度 — 直近 2 分間"));
    container.controller(quorvelLocaleProvider).set(QuorvelLocale::ru);
    // The label is looked up again, so the test holds whether a rebuild keeps the label or
    // replaces it.
    QCOMPARE(graph.findChild<QLabel*>(QStringLiteral("graphHeader"))->text(),
        QStringLiteral("Сигнал — последние 2 минуты"));
    QCOMPARE(graph.findChild<QLabel*>(QStringLiteral("graphWaiting"))->text(),
        QStringLiteral("Ждём первый замер…"));
}

void GraphAreaTest::describesWhatItShows_data()
{
    QTest::addColumn<QuorvelLocale>("locale");
    QTest::addColumn<QList<int>>("readings");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const QString en = QStringLiteral("Signal — last 2 minutes");
    const QString tr = QStringLiteral("Sinyal — son 2 dakika");
    QTest::newRow("en, none") << QuorvelLocale::en << QList<int>{} << en
                              << QStringLiteral("Waiting for the first sample…");
    // One sample is still too few, so the text is the same as with none.
    QTest::newRow("en, one") << QuorvelLocale::en << QList<int>{40} << en
                             << QStringLiteral("Waiting for the first sample…");
    QTest::newRow("en, two") << QuorvelLocale::en << QList<int>{40, 80} << en
                             << QStringLiteral("Now 80%, lowest 40%, highest 80%");
    // The newest, lowest and highest are three different readings, and neither extreme is first or
    // last: 59 is the last, 31 the second and 84 the third.
    QTest::newRow("en, many") << QuorvelLocale::en << QList<int>{70, 31, 84, 62, 59} << en
                              << QStringLiteral("Now 59%, lowest 31%, highest 84%");
    QTest::newRow("tr, none") << QuorvelLocale::tr << QList<int>{} << tr
                              << QStringLiteral("İlk örnek bekleniyor…");
    QTest::newRow("tr, one") << QuorvelLocale::tr << QList<int>{40} << tr
                             << QStringLiteral("İlk örnek bekleniyor…");
    // The readings fall here, so the newest is the lowest; in the English pair they rise and it is
    // the highest.
    QTest::newRow("tr, two") << QuorvelLocale::tr << QList<int>{80, 40} << tr
                             << QStringLiteral("Şu an %40, en düşük %40, en yüksek %80");
    QTest::newRow("tr, many") << QuorvelLocale::tr << QList<int>{70, 31, 84, 62, 59} << tr
                              << QStringLiteral("Şu an %59, en düşük %31, en yüksek %84");
}

void GraphAreaTest::describesWhatItShows()
{
    QFETCH(QuorvelLocale, locale);
    QFETCH(QList<int>, readings);
    QFETCH(QString, name);
    QFETCH(QString, description);
    auto source = std::make_shared<FakeWlanSource>();
    source->reports = {disconnectedReport()};
    ProviderContainer container(viewOverrides(source, locale));
    GraphArea graph(container);
    QTRY_VERIFY(source->calls == 1);
    container.controller(korvaneProvider).stop();
    // Drops the disconnected report, so that the first poll below takes the first reading.
    source->reports.clear();
    for (const int signal : readings) {
        source->reports.push_back(interfaceReport({.signal = signal}));
    }
    // Each sample brings the description up to date, not only the last.
    for (qsizetype i = 0; i < readings.size(); ++i) {
        QVERIFY(pollOnce(container));
    }

    // What a screen reader is told.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&graph);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
}

void GraphAreaTest::drawsWholePastTheGraphsEdges_data()
{
    // The pixel that only a drawing past the edge covers, given the graph's
    // rectangle in the panel.
    QTest::addColumn<int>("signal");
    // A function rather than a point, because the graph's rectangle is known only after the panel
    // is laid out.
    QTest::addColumn<std::function<QPoint(QRect)>>("pastTheEdge");
    // A steady 50 % puts the dot at half height on the right edge. QRect::right() is the last
    // column inside: with left 10 and width 300 it is 309, so the pixel tested is 312, the third
    // one outside.
    QTest::newRow("right half of the newest point's dot")
        << 50 << std::function([](QRect graph) { return QPoint(graph.right() + 3, graph.center().y()); });
    QTest::newRow("upper half of the 100 % line")
        << 100 << std::function([](QRect graph) { return QPoint(graph.center().x(), graph.top() - 1); });
    QTest::newRow("lower half of the 0 % line")
        << 0 << std::function([](QRect graph) { return QPoint(graph.center().x(), graph.bottom() + 1); });
}

void GraphAreaTest::drawsWholePastTheGraphsEdges()
{
    QFETCH(int, signal);
    QFETCH(std::function<QPoint(QRect)>, pastTheEdge);
    auto source = std::make_shared<FakeWlanSource>();
    // This one report serves every poll, so the line is flat, and a poll by the monitor itself
    // does not move it.
    source->reports = {interfaceReport({.signal = signal})};
    ProviderContainer container(viewOverrides(source));
    GraphArea graph(container);
    graph.resize(400, 300);
    graph.show();
    QVERIFY(QTest::qWaitForWindowExposed(&graph));
    QVERIFY(pollOnce(container));
    QVERIFY(pollOnce(container));
    QVERIFY(showsCanvas(graph));

    const auto* canvas = graph.findChild<SignalCanvas*>();
    // graphRect() is in the canvas's coordinates and the grabbed image in the panel's: a canvas at
    // (16, 40) moves a rectangle at (4, 6) to (20, 46).
    const QRect graphRect = canvas->graphRect().translated(canvas->mapTo(&graph, QPoint(0, 0)));
    const QImage image = graph.grab().toImage();
    // The match is exact, so a pixel only partly covered and blended with the background would
    // fail.
    QCOMPARE(image.pixelColor(pastTheEdge(graphRect)), canvas->painter()->lineColor());
}

QTEST_MAIN(GraphAreaTest)
#include "graph_area_qtest.moc"
