// The home screen inside the root view, where the theme in force turns the
// text styles and colour roles the views name into fonts and colours.

#include "korvane_view_fixture.h"

#include "logic/models/korvane_controller.h"

#include "app/bootstrap/quorvel_provider_scope.h"
#include "ui/theme/quorvel_theme.h"
#include "ui/theme/theme_mode_controller.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QTest>

#include <cmath>
#include <iterator>

namespace {

// The whole window in the theme mode given, fed by its own report source.
struct HomeScope {
    explicit HomeScope(
        const QString& themeMode, QuorvelLocale locale = QuorvelLocale::en, std::vector<Override> more = {})
        : source(std::make_shared<FakeWlanSource>())
        , root(withMore(viewOverrides(source, locale, settingsWith(themeMode)), std::move(more)),
              frameAroundHome)
    {
        root.resize(1100, 760);
    }

    static std::vector<Override> withMore(std::vector<Override> overrides, std::vector<Override> more)
    {
        std::move(more.begin(), more.end(), std::back_inserter(overrides));
        return overrides;
    }

    static std::shared_ptr<SettingsService> settingsWith(const QString& themeMode)
    {
        auto settings = std::make_shared<MemorySettingsService>(QStringLiteral("home test"));
        settings->setString(QStringLiteral("themeMode"), themeMode);
        return settings;
    }

    bool show()
    {
        root.show();
        return QTest::qWaitForWindowExposed(&root);
    }

    bool report(const QString& text)
    {
        source->failure.reset();
        source->reports = {text};
        return pollOnce(root.container());
    }

    template <typename T = QLabel> T* find(const char* name)
    {
        auto* found = root.findChild<T*>(QString::fromLatin1(name));
        Q_ASSERT(found);
        return found;
    }

    std::shared_ptr<FakeWlanSource> source;
    QuorvelProviderScope root;
};

// The widgets that painted while it watched, by class and name.
class PaintedWidgets : public QObject {
public:
    PaintedWidgets() { qApp->installEventFilter(this); }
    QStringList names;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            names.append(QString::fromLatin1(watched->metaObject()->className()) + QLatin1Char(' ')
                + watched->objectName());
        }
        return false;
    }
};

// How many pixels of the image have exactly the colour given.
int pixelsOf(const QImage& image, QColor color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixelColor(x, y).rgb() == color.rgb() ? 1 : 0;
        }
    }
    return count;
}

// The lowest row of the image, within the rectangle given, that holds a
// pixel of ink: the line the text there stands on, for texts without
// descenders. Nothing is -1.
int lowestInkRow(const QImage& image, const QRect& within)
{
    for (int y = within.bottom(); y >= within.top(); --y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (image.pixelColor(x, y).alpha() >= 128) {
                return y;
            }
        }
    }
    return -1;
}

// A table with the light and the dark theme mode.
void bothThemeModes()
{
    QTest::addColumn<QString>("themeMode");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

} // namespace

class KorvaneHomeTest : public QObject {
    Q_OBJECT
private slots:
    void textsTakeTheirStylesAndColourRoles_data();
    void textsTakeTheirStylesAndColourRoles();
    void qualityBadgeIsAPillWhateverTheFont_data();
    void qualityBadgeIsAPillWhateverTheFont();
    void levelStandsOnThePercentsBaseline_data();
    void levelStandsOnThePercentsBaseline();
    void signalRowFitsThePanelInEveryLanguage();
    void graphTakesTheColoursOfANewTheme();
    void graphCanvasIsTheColourOfItsCard_data();
    void graphCanvasIsTheColourOfItsCard();
    void tabReachesTheSignalAndTheGraphBetweenTheFramesControls();
    void aReadingThatChangesNothingRepaintsNothing_data();
    void aReadingThatChangesNothingRepaintsNothing();
};

void KorvaneHomeTest::textsTakeTheirStylesAndColourRoles_data()
{
    bothThemeModes();
}

void KorvaneHomeTest::textsTakeTheirStylesAndColourRoles()
{
    QFETCH(QString, themeMode);
    HomeScope scope(themeMode);
    const ThemeData theme = themeMode == QLatin1String("dark") ? QuorvelTheme::dark() : QuorvelTheme::light();
    const TextTheme& type = theme.textTheme;
    const ColorScheme& colors = theme.colorScheme;

    // Each text by its name: its style of the type scale, its weight where it
    // is set over the style's own, and its colour role where it has one.
    const struct {
        const char* name;
        const TextStyle& style;
        int weight;
        std::optional<QColor> color;
    } texts[] = {
        {"statusHeader", type.labelMedium, 700, colors.primary},
        {"statusError", type.bodySmall, 0, colors.error},
        {"statusNoAdapter", type.bodyMedium, 0, colors.outline},
        {"statusNotConnected", type.bodyMedium, 0, colors.outline},
        {"networkLabel", type.bodySmall, 0, colors.outline},
        {"ssid", type.titleMedium, 700, std::nullopt},
        {"bssidLine", type.bodySmall, 0, colors.outline},
        {"signalLabel", type.bodySmall, 0, colors.outline},
        {"signalPercent", type.displaySmall, 800, colors.primary},
        {"signalLevel", type.titleMedium, 0, colors.onSurfaceVariant},
        {"qualityBadge", type.labelMedium, 700, std::nullopt},
        {"rxLine", type.bodyMedium, 0, std::nullopt},
        {"txLine", type.bodyMedium, 0, std::nullopt},
        {"infoText", type.bodySmall, 0, colors.outline},
        {"graphHeader", type.titleSmall, 0, colors.outline},
        {"graphWaiting", type.bodyMedium, 0, colors.outline},
    };
    for (const auto& text : texts) {
        QLabel* label = scope.find(text.name);
        label->ensurePolished();
        const QString where = QString::fromLatin1(text.name);
        QCOMPARE(label->font().pixelSize(), qRound(text.style.fontSize));
        QVERIFY2(label->font().weight() == (text.weight != 0 ? text.weight : text.style.fontWeight),
            qPrintable(where + QStringLiteral(" weight ") + QString::number(label->font().weight())));
        if (text.color) {
            QVERIFY2(label->palette().color(QPalette::WindowText) == *text.color,
                qPrintable(where + QStringLiteral(" colour ")
                    + label->palette().color(QPalette::WindowText).name()));
        }
    }
    // The access point's address in the system's fixed-pitch family.
    QVERIFY(QFontInfo(scope.find("bssidLine")->font()).fixedPitch());
}

void KorvaneHomeTest::qualityBadgeIsAPillWhateverTheFont_data()
{
    QTest::addColumn<QString>("fontSize");
    QTest::newRow("labelMedium") << QString();
    QTest::newRow("24 px") << "24px";
    QTest::newRow("40 px") << "40px";
}

void KorvaneHomeTest::qualityBadgeIsAPillWhateverTheFont()
{
    QFETCH(QString, fontSize);
    HomeScope scope(QStringLiteral("light"));
    QVERIFY(scope.show());
    // A short class, so that the largest font still fits the panel's width.
    QVERIFY(scope.report(interfaceReport({.signal = 10})));
    QLabel* badge = scope.find("qualityBadge");
    if (!fontSize.isEmpty()) {
        badge->setStyleSheet(QStringLiteral("font-size: %1;").arg(fontSize));
    }
    QTRY_COMPARE(badge->size(), badge->sizeHint());

    QImage image(badge->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    badge->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    QCOMPARE(
        image.pixelColor(image.width() / 2, 1), QuorvelTheme::light().colorScheme.surfaceContainerHighest);

    // Both ends are half circles of half the badge's height: row by row, the
    // background begins (and ends) where such a circle does, give or take a
    // pixel of smoothing.
    const int width = image.width();
    const double radius = image.height() / 2.0;
    const auto painted = [&](int x, int y) { return image.pixelColor(x, y).alpha() >= 128; };
    for (int y = 0; y < image.height(); ++y) {
        const double rise = radius - (y + 0.5);
        const double start = radius - std::sqrt(radius * radius - rise * rise);
        if (start < 2) {
            continue;
        }
        const int outside = static_cast<int>(std::floor(start)) - 1;
        const int inside = static_cast<int>(std::ceil(start)) + 1;
        const QString row = QStringLiteral("row %1 of %2, end at %3").arg(y).arg(image.height()).arg(start);
        QVERIFY2(!painted(outside, y) && !painted(width - 1 - outside, y), qPrintable(row));
        QVERIFY2(painted(inside, y) && painted(width - 1 - inside, y), qPrintable(row));
    }
}

void KorvaneHomeTest::levelStandsOnThePercentsBaseline_data()
{
    QTest::addColumn<QString>("percentFontSize");
    QTest::newRow("displaySmall") << QString();
    QTest::newRow("60 px") << "60px";
}

void KorvaneHomeTest::levelStandsOnThePercentsBaseline()
{
    QFETCH(QString, percentFontSize);
    HomeScope scope(QStringLiteral("light"));
    QVERIFY(scope.show());
    QVERIFY(scope.report(interfaceReport({.signal = 70, .rssi = -71})));
    QWidget* reading = scope.find<QWidget>("signalReading");
    QLabel* percent = scope.find("signalPercent");
    QLabel* level = scope.find("signalLevel");
    if (!percentFontSize.isEmpty()) {
        percent->setStyleSheet(QStringLiteral("font-size: %1;").arg(percentFontSize));
    }
    QTRY_COMPARE(percent->size(), percent->sizeHint());
    QTRY_COMPARE(level->size(), level->sizeHint());

    QImage image(reading->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    reading->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // "70%" and "−71 dBm" have no descenders: their lowest ink is their
    // baseline, give or take a pixel of smoothing.
    const int percentBase = lowestInkRow(image, percent->geometry());
    const int levelBase = lowestInkRow(image, level->geometry());
    QVERIFY(percentBase > 0);
    QVERIFY2(std::abs(percentBase - levelBase) <= 1,
        qPrintable(QStringLiteral("percent on %1, level on %2").arg(percentBase).arg(levelBase)));
}

// The widest reading there is, beside each class in each language, fits the
// panel's width: nothing wraps or is cut off, whatever the window's size.
void KorvaneHomeTest::signalRowFitsThePanelInEveryLanguage()
{
    HomeScope scope(QStringLiteral("light"));
    QVERIFY(scope.show());
    QWidget* row = scope.find<QWidget>("signalRow");
    QWidget* reading = scope.find<QWidget>("signalReading");
    QLabel* badge = scope.find("qualityBadge");
    for (const QuorvelLocale locale : quorvelLocales) {
        scope.root.container().controller(quorvelLocaleProvider).set(locale);
        for (const int signal : {100, 74, 49, 24}) {
            QVERIFY(scope.report(interfaceReport({.signal = signal, .rssi = -100})));
            const QString where = quorvelLocaleCode(locale) + QStringLiteral(" ") + badge->text();
            QVERIFY2(reading->sizeHint().width() <= row->width(), qPrintable(where));
        }
    }
}

void KorvaneHomeTest::graphTakesTheColoursOfANewTheme()
{
    HomeScope scope(QStringLiteral("light"));
    QVERIFY(scope.show());
    for (const int signal : {60, 70, 65}) {
        QVERIFY(scope.report(interfaceReport({.signal = signal})));
    }
    // No further report comes: the theme alone must redraw the line and its
    // dot.
    scope.root.container().controller(korvaneProvider).stop();
    QWidget* canvas = scope.find<QWidget>("signalCanvas");
    const QColor lightLine = QuorvelTheme::light().colorScheme.primary;
    const QColor darkLine = QuorvelTheme::dark().colorScheme.primary;
    QTRY_VERIFY(pixelsOf(canvas->grab().toImage(), lightLine) > 0);
    QCOMPARE(pixelsOf(canvas->grab().toImage(), darkLine), 0);

    scope.root.container().controller(themeModeProvider).set(ThemeMode::dark);
    auto* app = dynamic_cast<QuorvelApp*>(scope.root.child());
    QTRY_COMPARE_WITH_TIMEOUT(app->colors(), QuorvelTheme::dark().colorScheme, 2000);
    QTRY_VERIFY(pixelsOf(canvas->grab().toImage(), darkLine) > 0);
    QCOMPARE(pixelsOf(canvas->grab().toImage(), lightLine), 0);
}

void KorvaneHomeTest::graphCanvasIsTheColourOfItsCard_data()
{
    bothThemeModes();
}

void KorvaneHomeTest::graphCanvasIsTheColourOfItsCard()
{
    // The canvas paints its own background over the card: a colour of its
    // own would show as a box inside the card.
    QFETCH(QString, themeMode);
    HomeScope scope(themeMode);
    QVERIFY(scope.show());
    for (const int signal : {60, 70}) {
        QVERIFY(scope.report(interfaceReport({.signal = signal})));
    }
    scope.root.container().controller(korvaneProvider).stop();
    QWidget* card = scope.find<QWidget>("graphArea");
    QWidget* canvas = scope.find<QWidget>("signalCanvas");
    QTRY_VERIFY(canvas->isVisible());
    const QImage image = card->grab().toImage();
    const QPoint corner = canvas->mapTo(card, QPoint(0, 0));
    const QColor cardColor
        = (themeMode == QLatin1String("dark") ? QuorvelTheme::dark() : QuorvelTheme::light()).cardTheme.color;
    // Just outside the canvas, and inside it above the graph's 100 % line.
    QCOMPARE(image.pixelColor(corner + QPoint(-2, 2)), cardColor);
    QCOMPARE(image.pixelColor(corner + QPoint(2, 2)), cardColor);
    QCOMPARE(image.pixelColor(corner + QPoint(canvas->width() - 3, 2)), cardColor);
}

void KorvaneHomeTest::tabReachesTheSignalAndTheGraphBetweenTheFramesControls()
{
    HomeScope scope(QStringLiteral("light"));
    QVERIFY(scope.show());
    QVERIFY(QTest::qWaitForWindowActive(&scope.root));
    QVERIFY(scope.report(interfaceReport({.signal = 70, .rssi = -65})));
    // In the order they stand on screen: the title bar's buttons, the
    // signal, the graph, the footer; and round again.
    const QStringList order{
        "themeButton", "languageButton", "overflowButton", "signalReading", "graphArea", "_FooterBar"};
    QApplication::focusWidget()->clearFocus();
    QStringList reached;
    for (int press = 0; press < 2 * order.size(); ++press) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &scope.root, Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached, order + order);

    // Reached by Tab, each shows the focus ring, clear of the control, as
    // the frame's controls do.
    for (const char* name : {"signalReading", "graphArea"}) {
        auto* control = scope.find<QWidget>(name);
        control->setFocus(Qt::TabFocusReason);
        QWidget* ring = nullptr;
        QTRY_VERIFY((ring = [&]() -> QWidget* {
            for (QWidget* candidate : scope.root.findChildren<QWidget*>(QStringLiteral("focusRing"))) {
                if (candidate->isVisible()) {
                    return candidate;
                }
            }
            return nullptr;
        }()) != nullptr);
        const QRect around(ring->mapTo(&scope.root, QPoint(0, 0)), ring->size());
        const QRect shape(control->mapTo(&scope.root, QPoint(0, 0)), control->size());
        QVERIFY2(around.contains(shape.adjusted(-4, -4, 4, 4)), name);
        // Nothing of the ring is cut off by what holds it.
        QCOMPARE(ring->visibleRegion().boundingRect(), ring->rect());
    }
}

void KorvaneHomeTest::aReadingThatChangesNothingRepaintsNothing_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("failing");
    // Two minutes at one level: the oldest sample goes as a new one of the
    // same level comes, and the line stays where it is.
    QTest::newRow("connected, the same level") << interfaceReport({.signal = 70, .rssi = -65}) << false;
    QTest::newRow("disconnected") << disconnectedReport() << false;
    QTest::newRow("no adapter") << noAdapterReport() << false;
    QTest::newRow("location off") << locationOffReport() << false;
    QTest::newRow("the same failure") << QString() << true;
}

void KorvaneHomeTest::aReadingThatChangesNothingRepaintsNothing()
{
    QFETCH(QString, report);
    QFETCH(bool, failing);
    // A second passes with every poll, so that the graph holds two minutes
    // of samples however fast the polls come.
    auto nowMs = std::make_shared<qint64>(0);
    HomeScope scope(QStringLiteral("light"), QuorvelLocale::en, {korvaneProvider.overrideWith([nowMs](Ref&) {
        return std::make_unique<KorvaneController>([nowMs] { return *nowMs += 1000; });
    })});
    QVERIFY(scope.show());
    ProviderContainer& container = scope.root.container();
    container.controller(korvaneProvider).stop();
    for (const int signal : {60, 70}) {
        QVERIFY(scope.report(interfaceReport({.signal = signal, .rssi = -65})));
    }
    const auto poll = [&] {
        if (!failing) {
            return scope.report(report);
        }
        scope.source->failure = ReadingError{ReadingError::Kind::programTimedOut, QStringLiteral("netsh"), {},
            QStringLiteral("netsh did not answer within 5000 ms")};
        return pollOnce(container);
    };
    for (int i = 0; i < 121; ++i) {
        QVERIFY(poll());
    }
    QTest::qWait(100);

    PaintedWidgets painted;
    QVERIFY(poll());
    QTest::qWait(200);
    QVERIFY2(painted.names.isEmpty(), qPrintable(painted.names.join(QStringLiteral(", "))));

    // While a reading that shows another signal is seen painting.
    QVERIFY(scope.report(interfaceReport({.signal = 40, .rssi = -65})));
    QTRY_VERIFY(!painted.names.isEmpty());
}

QTEST_MAIN(KorvaneHomeTest)
#include "korvane_home_qtest.moc"
