// The status panel, driven through the state container by a report source of
// the test's own.

#include "korvane_view_fixture.h"

#include "app/locale/quorvel_locale.h"
#include "platform/nl80211/nl80211_status_source.h"

#include "../../logic/models/fixed_status_source.h"
#include "ui/home_view/control_panel.h"
#include "ui/widgets/quorvel_theme_scope.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Finds a label by its object name, however deep it sits in the panel. Where assertions are
// compiled in, a misspelt or renamed label stops here, at the lookup, before a caller uses the
// pointer.
QLabel* label(QWidget& panel, const char* name)
{
    auto* found = panel.findChild<QLabel*>(QString::fromLatin1(name));
    Q_ASSERT(found);
    return found;
}

// Which status block is showing, by name.
QString shownBlock(QWidget& panel)
{
    // The names of the blocks showing, joined by commas, so a comparison with a single name also
    // proves that the other six are hidden. Two blocks at once would give
    // "statusError,statusConnected" and fail; none would give an empty string.
    QStringList shown;
    for (const char* name : {"statusError", "statusNoAdapter", "statusLocationOff", "statusServiceOff",
             "statusRadioOff", "statusConnected", "statusNotConnected"}) {
        // isHidden() asks whether the block itself was hidden, where isVisible() would also need
        // the whole window on screen. Many tests here never show the panel, and this still works
        // for them.
        if (!panel.findChild<QWidget*>(QString::fromLatin1(name))->isHidden()) {
            shown << QString::fromLatin1(name);
        }
    }
    return shown.join(QLatin1Char(','));
}

// One panel in its own scope, fed by its own source.
struct PanelScope {
    // The members are built in the order they are declared: the source first, then the container
    // whose overrides take it, then the panel that reads from the container. They go in reverse,
    // so the panel is gone before its container. Keep that order when adding a member.
    explicit PanelScope(QuorvelLocale locale = QuorvelLocale::en)
        : source(std::make_shared<FakeWlanSource>())
        , container(viewOverrides(source, locale))
        , panel(container)
    {
    }

    // Clears the failure that an earlier fail() may have left, puts the text in place as the one
    // report, and runs a poll. The result is that of pollOnce(), so callers check it with QVERIFY
    // before looking at the panel.
    bool report(const QString& text)
    {
        source->failure.reset();
        source->reports = {text};
        return pollOnce(container);
    }

    // Needed by the tests that compare positions and sizes or need a window on screen. False means
    // the window was not exposed within the toolkit's waiting time.
    bool show(int height)
    {
        panel.resize(ControlPanel::panelWidth, height);
        panel.show();
        return QTest::qWaitForWindowExposed(&panel);
    }

    // Leaves the reports of the last report() where they are; the failure stays set for further
    // polls until report() clears it.
    bool fail(const ReadingError& error)
    {
        source->failure = error;
        return pollOnce(container);
    }

    // Shared with the container's overrides, so a change made here through report() or fail() is
    // what the next poll meets.
    std::shared_ptr<FakeWlanSource> source;
    ProviderContainer container;
    ControlPanel panel;
};

// Takes the addresses the toolkit would hand to the system for one scheme.
class OpenedAddresses : public QObject {
    Q_OBJECT
public:
    // The handler is registered for the whole process and called by its slot name, "open", through
    // the meta-object. That is why the class needs Q_OBJECT and a slot of exactly that name:
    // renaming it would still compile, but addresses would no longer arrive.
    explicit OpenedAddresses(const QString& scheme)
        : scheme_(scheme)
    {
        QDesktopServices::setUrlHandler(scheme_, this, "open");
    }
    // Gives the scheme back to the toolkit, so the tests that run later in this process do not go
    // through this handler.
    ~OpenedAddresses() override { QDesktopServices::unsetUrlHandler(scheme_); }

    // In the order they were opened, repeats included, so a test can check how often an address
    // was opened as well as which.
    QStringList addresses;

public slots:
    void open(const QUrl& address) { addresses << address.toString(); }

private:
    QString scheme_;
};

// Counts the layout requests that reach a widget.
class LayoutRequests : public QObject {
public:
    // Counting starts here, so build it once the widget has settled. The toolkit drops an event
    // filter when the filter object is destroyed, so nothing has to be removed by hand.
    explicit LayoutRequests(QWidget* watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning false passes the event on to the widget, so the layout runs just as it would
        // without the counter.
        count += event->type() == QEvent::LayoutRequest ? 1 : 0;
        return false;
    }
};

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the slot of the same name without that ending, which then runs once for each
// row. Each test builds its own container and panel, so no status carries over from one to the
// next.
class ControlPanelTest : public QObject {
    Q_OBJECT
private slots:
    void beforeAnyReportTheStatusIsNotConnected();
    void statusBlocksFollowTheirPrecedence();
    void qualityClassesHaveTheirBoundsInTheUpperClass_data();
    void qualityClassesHaveTheirBoundsInTheUpperClass();
    void connectedWithoutSignalShowsZeroAndPoor();
    void levelInDbmShowsBesideThePercentOnlyWhenKnown();
    void signalIsReadAsALiveMeasurement_data();
    void signalIsReadAsALiveMeasurement();
    void rateLinesShowOneDecimalWithAPoint_data();
    void rateLinesShowOneDecimalWithAPoint();
    void bssidLineOnlyWhenTheReportHasOne_data();
    void bssidLineOnlyWhenTheReportHasOne();
    void everyTextFollowsTheLanguageAtOnce();
    void locationOffShowsWhatToTurnOnInEveryLanguage();
    void locationButtonOpensTheLocationPage();
    void radioOffShowsHowToTurnItOn();
    void panelKeepsItsWidth();
    void infoBoxStartsHalfwayDownTheFreeHeight();
    void infoBoxTooTallScrollsToShowItsEndFirst();
    void infoTextNamesWhatTheStateIsReadThrough_data();
    void infoTextNamesWhatTheStateIsReadThrough();
    void aNewReadingLaysOutItsRowAlone();
    void signalRowFollowsANewFont();
};

void ControlPanelTest::beforeAnyReportTheStatusIsNotConnected()
{
    // No poll has run at this point, so this is what the panel shows from its construction alone.
    PanelScope scope;
    QCOMPARE(shownBlock(scope.panel), QStringLiteral("statusNotConnected"));
    QCOMPARE(
        label(scope.panel, "statusNotConnected")->text(), QStringLiteral("Not connected to a Wi-Fi network"));
}

void ControlPanelTest::statusBlocksFollowTheirPrecedence()
{
    // The message expected for this failure is put together from the kind and the program's name.
    // The last field, with the path and the 10000 ms, is detail that must not turn up in the
    // panel.
    const ReadingError timedOut{ReadingError::Kind::programTimedOut, QStringLiteral("netsh"), {},
        QStringLiteral("\"/usr/bin/netsh\" did not finish within 10000 ms and was ended")};
    PanelScope scope;
    QVERIFY(scope.report(interfaceReport({})));
    QCOMPARE(shownBlock(scope.panel), QStringLiteral("statusConnected"));
    QCOMPARE(label(scope.panel, "ssid")->text(), QStringLiteral("HomeNet 5G"));

    // A failed poll shows only its message, though the last status was
    // connected.
    // The toolkit's own words for a program that could not be started.
    QVERIFY(scope.fail({ReadingError::Kind::programNotStarted, QStringLiteral("netsh"),
        QStringLiteral("Process failed to start: No such file"), QStringLiteral("details")}));
    QCOMPARE(shownBlock(scope.panel), QStringLiteral("statusError"));
    // For this kind the third field is shown word for word, and the fourth, "details", stays out
    // of the label.
    QCOMPARE(
        label(scope.panel, "statusError")->text(), QStringLiteral("Process failed to start: No such file"));

    // A report after a failure has to clear the error block again. The steps below go back and
    // forth between failures and reports, because a block left showing from the step before would
    // appear as a second name in shownBlock().
    QVERIFY(scope.report(noAdapterReport()));
    QCOMPARE(shownBlock(scope.panel), QStringLiteral("statusNoAdapter"));
    QCOMPARE(label(scope.panel, "statusNoAdapter")->text(), QStringLiteral("No wireless adapter was found"));
    // The error wins over the missing adapter as well.
    QVERIFY(scope.fail(timedOut));
    QCOMPARE(shownBlock(scope.panel), QStringLiteral("statusError"));
    QCOMPARE(label(scope.panel, "statusError")->text(),
        QStringLiteral("netsh did not respond in time and was stopped."));

    QVERIFY(scope.report(locationOffReport()));
    QCOMPARE(shownBlock(scope.panel), QStringLiteral("statusLocationOff"));
    QVERIFY(scope.fail(timedOut));
    QCOMPARE(shownBlock(scope.panel), QStringLiteral("statusError"));
    // Puts the location status back after the failure, so that the next step goes straight from
    // location off to service off with no error in between.
    QVERIFY(scope.report(locationOffReport()));
    QVERIFY(scope.report(QStringLiteral("The Wireless AutoConfig Service (wlansvc) is not running.\r\n")));
    QCOMPARE(shownBlock(scope.panel), QStringLiteral("statusServiceOff"));
    // The report names the service by another wording, so finding "WLAN AutoConfig" shows that the
    // panel uses its own text here and does not echo the report.
    QVERIFY(label(scope.panel, "statusServiceOff")->text().contains(QStringLiteral("WLAN AutoConfig")));
    QVERIFY(scope.fail(timedOut));
    QCOMPARE(shownBlock(scope.panel), QStringLiteral("statusError"));
    // Location access turned on: the next reading shows as usual.
    QVERIFY(scope.report(interfaceReport({})));
    QCOMPARE(shownBlock(scope.panel), QStringLiteral("statusConnected"));

    // From connected to not connected and back, to show that neither block stays behind in either
    // direction.
    QVERIFY(scope.report(disconnectedReport()));
    QCOMPARE(shownBlock(scope.panel), QStringLiteral("statusNotConnected"));

    QVERIFY(scope.report(interfaceReport({})));
    QCOMPARE(shownBlock(scope.panel), QStringLiteral("statusConnected"));
}

void ControlPanelTest::qualityClassesHaveTheirBoundsInTheUpperClass_data()
{
    // The rows stand in pairs on both sides of each bound: 75 is Excellent and 74 Good, 50 Good
    // and 49 Fair, 25 Fair and 24 Poor. 100 and 0 cover the ends of the scale.
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("quality");
    QTest::newRow("100") << 100 << "Excellent";
    QTest::newRow("75") << 75 << "Excellent";
    QTest::newRow("74") << 74 << "Good";
    QTest::newRow("50") << 50 << "Good";
    QTest::newRow("49") << 49 << "Fair";
    QTest::newRow("25") << 25 << "Fair";
    QTest::newRow("24") << 24 << "Poor";
    QTest::newRow("0") << 0 << "Poor";
}

void ControlPanelTest::qualityClassesHaveTheirBoundsInTheUpperClass()
{
    QFETCH(int, signal);
    QFETCH(QString, quality);
    PanelScope scope;
    QVERIFY(scope.report(interfaceReport({.signal = signal})));
    QCOMPARE(label(scope.panel, "signalPercent")->text(), QString::number(signal) + "%");
    QCOMPARE(label(scope.panel, "qualityBadge")->text(), quality);
}

void ControlPanelTest::connectedWithoutSignalShowsZeroAndPoor()
{
    PanelScope scope;
    // A report without a signal value still counts as connected. The missing value is treated as
    // 0, which falls in the lowest class, hence "0%" and "Poor" rather than an empty row.
    QVERIFY(scope.report(interfaceReport({.signal = std::nullopt})));
    QCOMPARE(shownBlock(scope.panel), QStringLiteral("statusConnected"));
    QCOMPARE(label(scope.panel, "signalPercent")->text(), QStringLiteral("0%"));
    QCOMPARE(label(scope.panel, "qualityBadge")->text(), QStringLiteral("Poor"));
}

void ControlPanelTest::levelInDbmShowsBesideThePercentOnlyWhenKnown()
{
    PanelScope scope;
    // The positions compared below exist only once the row has been laid out, so the panel has to
    // be on screen first.
    QVERIFY(scope.show(700));
    QWidget* reading = scope.panel.findChild<QWidget*>(QStringLiteral("signalReading"));
    QLabel* percent = label(scope.panel, "signalPercent");
    QLabel* level = label(scope.panel, "signalLevel");
    QLabel* badge = label(scope.panel, "qualityBadge");

    QVERIFY(scope.report(interfaceReport({.signal = 70, .rssi = -65})));
    QCOMPARE(percent->text(), QStringLiteral("70%"));
    QVERIFY(!level->isHidden());
    // The sign is U+2212, the true minus, not the hyphen of the number -65. A comparison with a
    // plain "-65 dBm" would fail.
    QCOMPARE(level->text(), u"\u221265 dBm"_s);
    // Beside Cyrillic rate units, the level's unit is Cyrillic too.
    scope.container.controller(quorvelLocaleProvider).set(QuorvelLocale::ru);
    QCOMPARE(level->text(), u"\u221265 дБм"_s);
    scope.container.controller(quorvelLocaleProvider).set(QuorvelLocale::en);
    // After the percent, at the row's foot, with the badge above it.
    QTRY_COMPARE(level->geometry().bottom(), reading->height() - 1);
    // right() is the last pixel column inside the percent, so + 1 gives the first one after it,
    // and 12 is the gap. A percent at x 0 that is 50 wide has right() 49 and puts the level at 62.
    QCOMPARE(level->x(), percent->geometry().right() + 1 + 12);
    QCOMPARE(badge->x(), level->x());
    QVERIFY(badge->geometry().bottom() < level->y());

    // A report without the level takes no room for it: the row is as it
    // always was, the badge a little above the row's foot.
    QVERIFY(scope.report(interfaceReport({.signal = 70})));
    QVERIFY(level->isHidden());
    // Without the level the badge ends 8 pixels above the foot of the row; in a reading 60 high
    // its last pixel row would be 51.
    QTRY_COMPARE(badge->geometry().bottom(), reading->height() - 1 - 8);
    // The sum has one gap of 12 and two widths, so a hidden level adds neither its own width nor a
    // second gap.
    QCOMPARE(reading->sizeHint().width(), percent->sizeHint().width() + 12 + badge->sizeHint().width());
}

void ControlPanelTest::signalIsReadAsALiveMeasurement_data()
{
    QTest::addColumn<QuorvelLocale>("locale");
    // 0: the report gives no level.
    QTest::addColumn<int>("rssi");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("en") << QuorvelLocale::en << -65 << u"Signal"_s << u"minus 65 dBm, Good"_s;
    QTest::newRow("en without level") << QuorvelLocale::en << 0 << u"Signal"_s << u"Good"_s;
    QTest::newRow("ru") << QuorvelLocale::ru << -65 << u"Сигнал"_s << u"минус 65 дБм, Хороший"_s;
    // Japanese joins the level and the class with "、" and no space after it. The test splits the
    // description at that mark too, so its pattern has to follow if a language brings in another
    // separator.
    QTest::newRow("ja") << QuorvelLocale::ja << -65 << u"電波強度"_s << u"マイナス65 dBm、良い"_s;
    QTest::newRow("tr") << QuorvelLocale::tr << -65 << u"Sinyal"_s << u"eksi 65 dBm, İyi"_s;
}

void ControlPanelTest::signalIsReadAsALiveMeasurement()
{
    QFETCH(QuorvelLocale, locale);
    QFETCH(int, rssi);
    QFETCH(QString, name);
    QFETCH(QString, description);
    PanelScope scope(locale);
    QWidget* reading = scope.panel.findChild<QWidget*>(QStringLiteral("signalReading"));
    // Taken before the report and read after it, so the values below must come from the widget as
    // it is at the time of asking, not from a copy made when the interface was created.
    QAccessibleInterface* readOut = QAccessible::queryAccessibleInterface(reading);
    QVERIFY(readOut != nullptr);
    QCOMPARE(readOut->role(), QAccessible::ProgressBar);
    QVERIFY(readOut->state().focusable);
    // The reading can be reached with Tab, so a screen reader user can stop at it, but a click
    // does not move the focus to it.
    QCOMPARE(reading->focusPolicy(), Qt::TabFocus);

    // Turns the table's 0 into a report without a level; the other rows pass their number through
    // unchanged.
    QVERIFY(scope.report(
        interfaceReport({.signal = 70, .rssi = rssi != 0 ? std::optional(rssi) : std::nullopt})));
    QAccessibleValueInterface* measured = readOut->valueInterface();
    QVERIFY(measured != nullptr);
    QCOMPARE(measured->currentValue().toInt(), 70);
    QCOMPARE(measured->minimumValue().toInt(), 0);
    QCOMPARE(measured->maximumValue().toInt(), 100);
    QCOMPARE(readOut->text(QAccessible::Value), u"70%"_s);
    QCOMPARE(readOut->text(QAccessible::Name), name);
    QCOMPARE(readOut->text(QAccessible::Description), description);
    // Its parts, for a review of what the screen shows: the level as shown
    // where there is one, and the badge; the percent is its value.
    QStringList parts;
    for (int i = 0; i < readOut->childCount(); ++i) {
        parts << readOut->child(i)->text(QAccessible::Name);
        // child() and indexOfChild() must be each other's inverse, or assistive technology loses
        // its place when it moves between the parts.
        QCOMPARE(readOut->indexOfChild(readOut->child(i)), i);
    }
    // Two parts, level and badge, when there is a level; the badge alone when there is none. A
    // hidden level must not be left in as an empty child.
    QCOMPARE(parts.size(), rssi != 0 ? 2 : 1);
    if (rssi != 0) {
        // The unit as the language writes it beside its other units.
        QCOMPARE(parts.first(), locale == QuorvelLocale::ru ? u"\u221265 дБм"_s : u"\u221265 dBm"_s);
    }
    // Takes what follows the last separator: "minus 65 dBm, Good" gives "Good" and "マイナス65 dBm、良い"
    // gives "良い". A description without a separator, as in the row without a level, is taken
    // whole. The badge must therefore be the last part and use the same word as the description.
    QCOMPARE(parts.last(), description.section(QRegularExpression(u"[,、] ?"_s), -1));
}

void ControlPanelTest::rateLinesShowOneDecimalWithAPoint_data()
{
    QTest::addColumn<QuorvelLocale>("locale");
    // An empty optional stands for a report that lacks the line. In the last two columns an empty
    // string means that the line is expected to be hidden.
    QTest::addColumn<std::optional<QString>>("rx");
    QTest::addColumn<std::optional<QString>>("tx");
    QTest::addColumn<QString>("rxLine");
    QTest::addColumn<QString>("txLine");
    // Has the type of the column. Qt Test checks the type of each value put into a row, so a bare
    // std::nullopt would not do here.
    const std::optional<QString> none;
    QTest::newRow("both") << QuorvelLocale::en << std::optional<QString>("866.7")
                          << std::optional<QString>("702") << "Receive: 866.7 Mbps"
                          << "Transmit: 702.0 Mbps";
    // 54.26 rounds to 54.3, and 1000 gets its decimal but no thousands separator.
    QTest::newRow("thousand, two decimals rounded")
        << QuorvelLocale::en << std::optional<QString>("1000") << std::optional<QString>("54.26")
        << "Receive: 1000.0 Mbps"
        << "Transmit: 54.3 Mbps";
    QTest::newRow("receive only") << QuorvelLocale::en << std::optional<QString>("54") << none
                                  << "Receive: 54.0 Mbps" << QString();
    // With neither rate in the report both labels are hidden, rather than shown with a zero.
    QTest::newRow("neither") << QuorvelLocale::en << none << none << QString() << QString();
    // A language whose numbers use a comma still shows a point.
    QTest::newRow("german") << QuorvelLocale::de << std::optional<QString>("866,7")
                            << std::optional<QString>("702") << "Empfang: 866.7 Mbit/s"
                            << "Übertragung: 702.0 Mbit/s";
}

void ControlPanelTest::rateLinesShowOneDecimalWithAPoint()
{
    QFETCH(QuorvelLocale, locale);
    QFETCH(std::optional<QString>, rx);
    QFETCH(std::optional<QString>, tx);
    QFETCH(QString, rxLine);
    QFETCH(QString, txLine);
    PanelScope scope(locale);
    QVERIFY(scope.report(interfaceReport({.rx = rx, .tx = tx})));
    // Visibility is checked in every row, the text only where a line is expected: what a hidden
    // label still holds does not matter.
    QCOMPARE(label(scope.panel, "rxLine")->isHidden(), rxLine.isEmpty());
    QCOMPARE(label(scope.panel, "txLine")->isHidden(), txLine.isEmpty());
    if (!rxLine.isEmpty()) {
        QCOMPARE(label(scope.panel, "rxLine")->text(), rxLine);
    }
    if (!txLine.isEmpty()) {
        QCOMPARE(label(scope.panel, "txLine")->text(), txLine);
    }
}

void ControlPanelTest::bssidLineOnlyWhenTheReportHasOne_data()
{
    QTest::addColumn<std::optional<QString>>("bssid");
    QTest::addColumn<QString>("line");
    QTest::newRow("address") << std::optional<QString>("9c:53:22:aa:bb:cc") << "BSSID: 9c:53:22:aa:bb:cc";
    // An address that is there but empty still shows its line, with nothing after the colon. Only
    // a report with no address at all hides it.
    QTest::newRow("empty address") << std::optional<QString>("") << "BSSID: ";
    QTest::newRow("no line") << std::optional<QString>() << QString();
}

void ControlPanelTest::bssidLineOnlyWhenTheReportHasOne()
{
    QFETCH(std::optional<QString>, bssid);
    QFETCH(QString, line);
    PanelScope scope;
    QVERIFY(scope.report(interfaceReport({.bssid = bssid})));
    QLabel* shown = label(scope.panel, "bssidLine");
    // Follows has_value() and not whether the text is empty, which is what tells the second row
    // from the third.
    QCOMPARE(shown->isHidden(), !bssid.has_value());
    if (bssid) {
        QCOMPARE(shown->text(), line);
    }
}

void ControlPanelTest::everyTextFollowsTheLanguageAtOnce()
{
    PanelScope scope;
    QVERIFY(scope.report(noAdapterReport()));
    QCOMPARE(label(scope.panel, "statusNoAdapter")->text(), QStringLiteral("No wireless adapter was found"));

    // The message on screen changes with the language, without a new report.
    scope.container.controller(quorvelLocaleProvider).set(QuorvelLocale::ru);
    QCOMPARE(label(scope.panel, "statusNoAdapter")->text(), QStringLiteral("Беспроводной адаптер не найден"));
    QVERIFY(label(scope.panel, "infoText")->text().startsWith(QStringLiteral("Уровень сигнала")));
    // Without a name, findChild() gives the first label it comes to, here the panel's heading. A
    // label placed ahead of the heading would break this line.
    QCOMPARE(scope.panel.findChild<QLabel*>()->text(), QStringLiteral("ПОДКЛЮЧЕНИЕ"));

    // So does a failed reading's, which the source gives as a kind of
    // failure rather than as words.
    QVERIFY(scope.fail(
        {ReadingError::Kind::reportTooLarge, QStringLiteral("netsh"), {}, QStringLiteral("details")}));
    QCOMPARE(label(scope.panel, "statusError")->text(),
        QStringLiteral("Отчёт программы netsh превысил 1 МБ и был отброшен."));
    // No poll runs between this change and the comparison below. The panel therefore has to keep
    // the kind of failure and the program's name, from which it can word the message anew.
    scope.container.controller(quorvelLocaleProvider).set(QuorvelLocale::ja);
    QCOMPARE(label(scope.panel, "statusError")->text(),
        QStringLiteral("netsh の出力が 1 MB を超えたため、無視しました。"));
}

// The message in the error colour and the button beneath it, each whole
// within the panel, in every language.
void ControlPanelTest::locationOffShowsWhatToTurnOnInEveryLanguage()
{
    PanelScope scope;
    QVERIFY(scope.show(760));
    QVERIFY(scope.report(locationOffReport()));
    QLabel* text = label(scope.panel, "statusLocationOff");
    auto* button = scope.panel.findChild<QPushButton*>(QStringLiteral("openLocationSettings"));
    // Compared with the theme's own error colour as it applies to this label, so the test holds
    // when the theme changes its shade.
    QCOMPARE(text->palette().color(QPalette::WindowText), QuorvelThemeScope::colorsOf(text).error);
    QCOMPARE(text->text(),
        QStringLiteral(
            "Windows shares the Wi-Fi details with Korvane only when location access is on. Turn on Location "
            "services and location access for desktop apps."));
    QCOMPARE(button->text(), QStringLiteral("Open location settings"));

    for (QuorvelLocale locale : quorvelLocales) {
        scope.container.controller(quorvelLocaleProvider).set(locale);
        // A new text posts its layout requests instead of acting on them at once. Delivering them
        // and then activating the panel's layout brings the geometry up to date for this language;
        // without these two lines the checks below could measure the sizes of the language before.
        QCoreApplication::sendPostedEvents();
        scope.panel.layout()->activate();
        const char* code = qPrintable(quorvelLocaleCode(locale));
        QVERIFY2(text->isVisible() && button->isVisible(), code);
        QVERIFY2(text->text().contains(u"Korvane"), code);
        // A button narrower than its size hint would cut off its words, so this catches a
        // translation too long for the panel.
        QVERIFY2(button->sizeHint().width() <= button->width(), code);
        QVERIFY2(button->geometry().right() < ControlPanel::panelWidth, code);
        // The text wraps, so its need is the height at its present width. A label shorter than
        // that would lose its last lines.
        QVERIFY2(text->heightForWidth(text->width()) <= text->height(), code);
        QVERIFY2(button->y() >= text->geometry().bottom(), code);
    }
}

// Pressed by the pointer, by Return, Enter and Space once Tab has reached it;
// named for assistive technology by its words.
void ControlPanelTest::locationButtonOpensTheLocationPage()
{
    // Must be in place before the first press, or the address would go to the system of the
    // machine the test runs on.
    OpenedAddresses opened(QStringLiteral("ms-settings"));
    PanelScope scope;
    QVERIFY(scope.show(760));
    QVERIFY(scope.report(locationOffReport()));
    auto* button = scope.panel.findChild<QPushButton*>(QStringLiteral("openLocationSettings"));

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Button);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Open location settings"));

    QTest::mouseClick(button, Qt::LeftButton);
    scope.panel.activateWindow();
    // Keyboard focus belongs to the active window, so without this wait the button might not
    // report hasFocus() however many Tabs are sent.
    QVERIFY(QTest::qWaitForWindowActive(&scope.panel));
    // The click above may have left the focus on the button. Moving it to the panel makes sure
    // that Tab has to find the button by itself.
    scope.panel.setFocus(Qt::OtherFocusReason);
    // Each Tab goes to the widget that has the focus at that moment, and the loop stops at the
    // button. The limit of 10 ends it if the button cannot be reached, and the check after it then
    // fails.
    for (int tab = 0; tab < 10 && !button->hasFocus(); ++tab) {
        QTest::keyClick(
            QApplication::focusWidget() ? QApplication::focusWidget() : &scope.panel, Qt::Key_Tab);
    }
    QVERIFY(button->hasFocus());
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        QTest::keyClick(button, key);
    }
    // One click and three keys make four openings, each of the same address. A key that pressed
    // the button twice, or not at all, would change the count.
    QCOMPARE(opened.addresses, QStringList(4, QStringLiteral("ms-settings:privacy-location")));
}

// The kernel source's radio-off status: the text that says so, and no other
// block; once the radio is on, the reading shows as usual.
void ControlPanelTest::radioOffShowsHowToTurnItOn()
{
    auto statusSource = std::make_shared<FixedStatusSource>();
    statusSource->next = WifiStatus::radioOff();
    // Built by hand, since PanelScope has no way to pass a status source. The status comes from
    // statusSource as a finished value, with no report text to read.
    ProviderContainer container(
        viewOverrides(std::make_shared<FakeWlanSource>(), QuorvelLocale::de, nullptr, statusSource));
    ControlPanel panel(container);
    QVERIFY(pollOnce(container));
    QCOMPARE(shownBlock(panel), QStringLiteral("statusRadioOff"));
    QVERIFY(label(panel, "statusRadioOff")->text().startsWith(QStringLiteral("WLAN ist ausgeschaltet.")));
    // A blank status means radio on and no connection, so the panel falls back to its
    // not-connected block and the radio text has to go.
    statusSource->next = WifiStatus::blank();
    QVERIFY(pollOnce(container));
    QCOMPARE(shownBlock(panel), QStringLiteral("statusNotConnected"));
}

void ControlPanelTest::panelKeepsItsWidth()
{
    PanelScope scope;
    // Asks for a width of 900, which the panel must refuse in favour of its own. The height is
    // free to change.
    scope.panel.resize(900, 600);
    QCOMPARE(scope.panel.width(), ControlPanel::panelWidth);
}

void ControlPanelTest::infoBoxStartsHalfwayDownTheFreeHeight()
{
    PanelScope scope;
    QVERIFY(scope.show(900));
    auto* box = scope.panel.findChild<QScrollArea*>(QStringLiteral("infoBox"));
    // The box's parent is the area that takes up the free height; the box's y() is measured inside
    // it.
    QWidget* area = box->parentWidget();
    QWidget* status = scope.panel.findChild<QWidget*>(QStringLiteral("statusNotConnected"));

    // The free height below the status block, and the box in its lower half,
    // as tall as its text and no taller.
    QVERIFY(area->y() >= status->geometry().bottom());
    // Written as a subtraction so that an odd height comes out right: with 401 the lower half is
    // 200 high and the box starts at 201, where 401 / 2 would give 200.
    QCOMPARE(box->y(), area->height() - area->height() / 2);
    QVERIFY(box->height() < area->height() / 2);
    // A scroll range of 0 means that the whole text fits without scrolling.
    QCOMPARE(box->verticalScrollBar()->maximum(), 0);
}

void ControlPanelTest::infoBoxTooTallScrollsToShowItsEndFirst()
{
    PanelScope scope;
    QVERIFY(scope.show(900));
    auto* box = scope.panel.findChild<QScrollArea*>(QStringLiteral("infoBox"));
    QWidget* area = box->parentWidget();
    QWidget* status = scope.panel.findChild<QWidget*>(QStringLiteral("statusNotConnected"));
    const QRect statusPlace = status->geometry();
    // The height the text needs when there is room for all of it, kept to tell below when the area
    // has become too small.
    const int fullHeight = box->height();

    scope.panel.resize(ControlPanel::panelWidth, 240);
    // Waits until half of the area really is less than the text needs. Without that, the checks
    // below could pass or fail on the old geometry.
    QTRY_VERIFY(area->height() / 2 < fullHeight);

    QCOMPARE(box->height(), area->height() / 2);
    QScrollBar* bar = box->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    // The bar has to end at its maximum, so the last lines of the text are in view first. It is
    // retried because the scroll position may settle after the resize.
    QTRY_COMPARE(bar->value(), bar->maximum());
    // The status block above keeps its place.
    QCOMPARE(status->geometry(), statusPlace);
}

void ControlPanelTest::aNewReadingLaysOutItsRowAlone()
{
    PanelScope scope;
    QVERIFY(scope.show(700));
    // Starts with a two-digit percentage and a short class name, so that the later "100%" and its
    // longer class force the row to grow.
    QVERIFY(scope.report(interfaceReport({.signal = 35, .rssi = -83})));
    QWidget* reading = scope.panel.findChild<QWidget*>(QStringLiteral("signalReading"));
    QLabel* percent = label(scope.panel, "signalPercent");
    QLabel* badge = label(scope.panel, "qualityBadge");
    QTRY_COMPARE(badge->x(), percent->geometry().right() + 1 + 12);
    // Lets layout requests left over from the first report go through before the counters start,
    // or they would be counted against the second one.
    QTest::qWait(20);

    // A layout change normally posts a request to each parent on the way up. One counter on the
    // panel and one on the status block show whether the new reading reached that far.
    LayoutRequests panelRequests(&scope.panel);
    LayoutRequests blockRequests(scope.panel.findChild<QWidget*>(QStringLiteral("statusConnected")));
    QVERIFY(scope.report(interfaceReport({.signal = 100, .rssi = -50})));
    QCOMPARE(percent->text(), QStringLiteral("100%"));
    // The row itself follows its wider percentage, its new level and longer
    // class name.
    QTRY_COMPARE(percent->width(), percent->sizeHint().width());
    QTRY_COMPARE(reading->size(), reading->sizeHint());
    QTRY_COMPARE(badge->width(), badge->sizeHint().width());
    QCOMPARE(badge->x(), percent->geometry().right() + 1 + 12);
    // Checked last on purpose: the retrying comparisons above have run the event loop, so a
    // request posted by the new reading would have arrived by now.
    QCOMPARE(panelRequests.count, 0);
    QCOMPARE(blockRequests.count, 0);
}

void ControlPanelTest::signalRowFollowsANewFont()
{
    PanelScope scope;
    QVERIFY(scope.show(700));
    QVERIFY(scope.report(interfaceReport({.signal = 60})));
    auto* row = scope.panel.findChild<QWidget*>(QStringLiteral("signalRow"));
    QLabel* percent = label(scope.panel, "signalPercent");
    // The height to compare with must be the settled one, or the growth below could come from the
    // first layout instead of the font.
    QTRY_COMPARE(row->height(), row->layout()->sizeHint().height());
    const int before = row->height();

    // Changes the font of the percent alone. Unlike a new reading, this makes the row itself
    // taller, so here the change does have to travel up from the label to the row around it.
    percent->setStyleSheet(QStringLiteral("font-size: 60px;"));
    QTRY_VERIFY(row->height() > before);
    QCOMPARE(row->height(), row->layout()->sizeHint().height());
    QCOMPARE(percent->height(), percent->sizeHint().height());
}

QTEST_MAIN(ControlPanelTest)
#include "control_panel_qtest.moc"

void ControlPanelTest::infoTextNamesWhatTheStateIsReadThrough_data()
{
    QTest::addColumn<QuorvelLocale>("locale");
    // The rows come from the list of languages itself, so a language added there is tested without
    // a change here.
    for (QuorvelLocale locale : quorvelLocales) {
        QTest::newRow(qPrintable(quorvelLocaleCode(locale))) << locale;
    }
}

void ControlPanelTest::infoTextNamesWhatTheStateIsReadThrough()
{
    QFETCH(QuorvelLocale, locale);
    PanelScope reportProgram(locale);
    // A second container for the same language, with the kernel source as its status source. The
    // test calls no poll on either panel: the info text depends on which kind of source is in
    // place, not on a reading.
    ProviderContainer container(viewOverrides(
        std::make_shared<FakeWlanSource>(), locale, nullptr, std::make_shared<Nl80211StatusSource>()));
    ControlPanel kernel(container);

    const QString viaReport = label(reportProgram.panel, "infoText")->text();
    const QString viaKernel = label(kernel, "infoText")->text();
    // Checked in both directions, so a text that named both ways of reading would fail as well.
    QVERIFY(viaReport.contains(QStringLiteral("netsh")));
    QVERIFY(!viaKernel.contains(QStringLiteral("netsh")));
    QVERIFY(viaKernel.contains(QStringLiteral("nl80211")));
    // Nothing else of the text changes.
    QCOMPARE(QString(viaKernel).replace(QStringLiteral("nl80211"), QStringLiteral("netsh")), viaReport);
}
