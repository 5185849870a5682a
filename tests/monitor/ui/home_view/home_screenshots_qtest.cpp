// Renders the whole window in light and dark, in English, Russian and
// Japanese, with a connected report whose signal changes, with the level in
// dBm and without, and after a failed reading, and saves each as a PNG under
// the build folder's "screenshots" for a person to look at. The shots of the
// stopped service, the radio turned off and the failed reading first check
// that the panel shows that block in the shot's language, so that a shot of
// another state is not taken for one of them.

#include "korvane_view_fixture.h"

#include "../../logic/models/fixed_status_source.h"

#include "app/bootstrap/quorvel_provider_scope.h"
#include "app/shell/quorvel_about_dialog.h"
#include "app/shell/quorvel_shell.h"
#include "ui/home_view/control_panel.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <cmath>

class HomeScreenshots : public QObject {
    Q_OBJECT
private slots:
    void window_data();
    void window();
    void popups_data();
    void popups();
    void focusRings_data();
    void focusRings();
    void locationOff_data();
    void locationOff();
    void turnedOff_data();
    void turnedOff();
    void failedReading_data();
    void failedReading();

private:
    // The whole window at its first size, shown, with no report coming in.
    static std::unique_ptr<QuorvelProviderScope> quietWindow(QuorvelLocale locale, const QString& themeMode);
    // The default window, reading source (or statusSource, when given),
    // shown in the theme mode given.
    static std::unique_ptr<QuorvelProviderScope> shownWindow(std::shared_ptr<FakeWlanSource> source,
        QuorvelLocale locale, const QString& themeMode,
        std::shared_ptr<WifiStatusSource> statusSource = nullptr);
    static QString saveShot(const QImage& shot, const QString& name);
    // Whether the block of the panel named so shows, holding text that
    // begins with the words given.
    static bool showsBlock(QuorvelProviderScope& root, const QString& objectName, const QString& begins);
};

void HomeScreenshots::window_data()
{
    QTest::addColumn<QuorvelLocale>("locale");
    QTest::addColumn<QString>("themeMode");
    QTest::addColumn<bool>("withLevel");
    for (const QuorvelLocale locale : {QuorvelLocale::en, QuorvelLocale::ru, QuorvelLocale::ja}) {
        for (const char* mode : {"light", "dark"}) {
            const QString name = quorvelLocaleCode(locale) + QLatin1Char('-') + QLatin1String(mode);
            QTest::newRow(qPrintable(name)) << locale << QString::fromLatin1(mode) << false;
            QTest::newRow(qPrintable(name + "-dbm")) << locale << QString::fromLatin1(mode) << true;
        }
    }
}

void HomeScreenshots::window()
{
    QFETCH(QuorvelLocale, locale);
    QFETCH(QString, themeMode);
    QFETCH(bool, withLevel);

    auto source = std::make_shared<FakeWlanSource>();
    // A walk around the flat: the signal rises and falls.
    for (int i = 0; i < 60; ++i) {
        const int signal = 62 + static_cast<int>(std::lround(22 * std::sin(i / 6.0) + 6 * std::sin(i / 1.7)));
        source->reports.push_back(interfaceReport(
            {.signal = signal, .rssi = withLevel ? std::optional<int>(signal / 2 - 100) : std::nullopt}));
    }
    const auto window = shownWindow(source, locale, themeMode);
    QuorvelProviderScope& root = *window;
    QVERIFY(QTest::qWaitForWindowExposed(&root));
    for (int i = 0; i < 58; ++i) {
        QVERIFY(pollOnce(root.container()));
    }
    QTest::qWait(50);

    QVERIFY(!saveShot(root.grab().toImage(),
        "home-" + quorvelLocaleCode(locale) + "-" + themeMode + (withLevel ? "-dbm" : ""))
                 .isEmpty());
}

// The language menu and the about dialog, which the window shots do not show;
// the dialog also in Swedish, whose toolkit texts are the frame's own.
void HomeScreenshots::popups_data()
{
    QTest::addColumn<QuorvelLocale>("locale");
    QTest::addColumn<QString>("themeMode");
    QTest::newRow("ru-dark") << QuorvelLocale::ru << "dark";
    QTest::newRow("sv-light") << QuorvelLocale::sv << "light";
}

void HomeScreenshots::popups()
{
    QFETCH(QuorvelLocale, locale);
    QFETCH(QString, themeMode);
    const QString suffix = quorvelLocaleCode(locale) + QLatin1Char('-') + themeMode;
    const auto window = quietWindow(locale, themeMode);
    QuorvelProviderScope& root = *window;
    QVERIFY(QTest::qWaitForWindowExposed(&root));

    auto* menu = root.findChild<QMenu*>(QStringLiteral("languageMenu"));
    menu->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QVERIFY(!saveShot(menu->grab().toImage(), "language-menu-" + suffix).isEmpty());
    menu->hide();

    dynamic_cast<QuorvelShell&>(*root.findChild<QWidget*>(QStringLiteral("quorvelShell"))).openAbout();
    auto* about = root.findChild<QuorvelAboutDialog*>();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QVERIFY(!saveShot(about->grab().toImage(), "about-" + suffix).isEmpty());
    about->reject();
}

// The focus ring on each header button and on the footer link, reached with
// Tab as a keyboard user does: the top bar's right end or the footer's left
// end of the window.
void HomeScreenshots::focusRings_data()
{
    QTest::addColumn<QString>("themeMode");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

void HomeScreenshots::focusRings()
{
    QFETCH(QString, themeMode);
    const auto window = quietWindow(QuorvelLocale::en, themeMode);
    QuorvelProviderScope& root = *window;
    QVERIFY(QTest::qWaitForWindowActive(&root));
    QApplication::focusWidget()->clearFocus();

    const QRect header(root.width() - 200, 0, 200, 64);
    const QRect footer(0, root.height() - 30, 420, 30);
    const struct {
        const char* name;
        QRect area;
    } stops[] = {{"theme", header}, {"language", header}, {"menu", header}, {"footer", footer}};
    for (const auto& stop : stops) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &root, Qt::Key_Tab);
        QVERIFY(!saveShot(root.grab(stop.area).toImage(),
            QStringLiteral("focus-%1-%2").arg(QLatin1String(stop.name), themeMode))
                     .isEmpty());
    }
}

// The status panel while Windows withholds the Wi-Fi details for want of
// location access, its button focused from the keyboard.
void HomeScreenshots::locationOff_data()
{
    window_data();
}

void HomeScreenshots::locationOff()
{
    QFETCH(QuorvelLocale, locale);
    QFETCH(QString, themeMode);
    auto source = std::make_shared<FakeWlanSource>();
    source->reports = {locationOffReport()};
    const auto window = shownWindow(source, locale, themeMode);
    QuorvelProviderScope& root = *window;
    QVERIFY(QTest::qWaitForWindowActive(&root));
    QVERIFY(pollOnce(root.container()));
    auto* button = root.findChild<QPushButton*>(QStringLiteral("openLocationSettings"));
    QVERIFY(button->isVisible());
    button->setFocus(Qt::TabFocusReason);
    QTest::qWait(50);

    const QWidget* panel = root.findChild<ControlPanel*>();
    const QRect area(panel->mapTo(&root, QPoint(0, 0)), panel->size());
    QVERIFY(
        !saveShot(root.grab(area).toImage(), "location-off-" + quorvelLocaleCode(locale) + "-" + themeMode)
             .isEmpty());
}

// The status panel while Windows' WLAN service is stopped, and while the
// Wi-Fi radio is turned off.
void HomeScreenshots::turnedOff_data()
{
    QTest::addColumn<QuorvelLocale>("locale");
    QTest::addColumn<QString>("themeMode");
    QTest::addColumn<QString>("errorCode");
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("begins");
    // How each language's text of the stopped service and of the radio
    // turned off begins.
    const struct {
        QuorvelLocale locale;
        const char16_t* serviceOff;
        const char16_t* radioOff;
    } languages[] = {
        {QuorvelLocale::en, u"The Windows WLAN AutoConfig service (WlanSvc) is not running",
            u"Wi-Fi is turned off."},
        {QuorvelLocale::ru, u"Служба автонастройки WLAN (WlanSvc) в Windows не запущена", u"Wi-Fi выключен."},
        {QuorvelLocale::ja, u"Windows の WLAN AutoConfig サービス (WlanSvc) が実行されていない",
            u"Wi-Fi がオフになっています。"},
        {QuorvelLocale::zh, u"Windows 的 WLAN AutoConfig 服务 (WlanSvc) 未运行", u"Wi-Fi 已关闭。"},
    };
    for (const auto& language : languages) {
        for (const char* mode : {"light", "dark"}) {
            const struct {
                const char* errorCode;
                const char* block;
                const char16_t* begins;
            } blocks[] = {{serviceOffError, "statusServiceOff", language.serviceOff},
                {radioOffError, "statusRadioOff", language.radioOff}};
            for (const auto& block : blocks) {
                const QString name = QLatin1String(block.errorCode) + u'-'
                    + quorvelLocaleCode(language.locale) + u'-' + QLatin1String(mode);
                QTest::newRow(qPrintable(name))
                    << language.locale << QString::fromLatin1(mode) << QString::fromLatin1(block.errorCode)
                    << QString::fromLatin1(block.block) << QString::fromUtf16(block.begins);
            }
        }
    }
}

void HomeScreenshots::turnedOff()
{
    QFETCH(QuorvelLocale, locale);
    QFETCH(QString, themeMode);
    QFETCH(QString, errorCode);
    QFETCH(QString, block);
    QFETCH(QString, begins);
    // Each as the program comes to it: the stopped service from netsh's
    // message, the radio off from the kernel.
    auto source = std::make_shared<FakeWlanSource>();
    source->reports = {QStringLiteral("The Wireless AutoConfig Service (wlansvc) is not running.\r\n")};
    std::shared_ptr<FixedStatusSource> statusSource;
    if (errorCode == QLatin1String(radioOffError)) {
        statusSource = std::make_shared<FixedStatusSource>();
        statusSource->shownName = QStringLiteral("nl80211");
        statusSource->next = WifiStatus::radioOff();
    }
    const auto window = shownWindow(source, locale, themeMode, statusSource);
    QuorvelProviderScope& root = *window;
    QVERIFY(QTest::qWaitForWindowActive(&root));
    QVERIFY(pollOnce(root.container()));
    QVERIFY(showsBlock(root, block, begins));

    const QWidget* panel = root.findChild<ControlPanel*>();
    const QRect area(panel->mapTo(&root, QPoint(0, 0)), panel->size());
    QVERIFY(!saveShot(root.grab(area).toImage(), QTest::currentDataTag()).isEmpty());
}

// A reading that failed after a minute of good ones: the panel says why in
// the interface language, in the error colour, while the graph keeps what it
// had.
void HomeScreenshots::failedReading_data()
{
    QTest::addColumn<QuorvelLocale>("locale");
    QTest::addColumn<QString>("themeMode");
    QTest::addColumn<QString>("message");
    // Each language's words for a report over the size limit.
    const struct {
        QuorvelLocale locale;
        const char16_t* message;
    } languages[] = {
        {QuorvelLocale::en, u"The report from netsh was larger than 1 MB and was ignored."},
        {QuorvelLocale::ru, u"Отчёт программы netsh превысил 1 МБ и был отброшен."},
        {QuorvelLocale::ja, u"netsh の出力が 1 MB を超えたため、無視しました。"},
    };
    for (const auto& language : languages) {
        for (const char* mode : {"light", "dark"}) {
            QTest::newRow(
                qPrintable(quorvelLocaleCode(language.locale) + QLatin1Char('-') + QLatin1String(mode)))
                << language.locale << QString::fromLatin1(mode) << QString::fromUtf16(language.message);
        }
    }
}

void HomeScreenshots::failedReading()
{
    QFETCH(QuorvelLocale, locale);
    QFETCH(QString, themeMode);
    QFETCH(QString, message);
    auto source = std::make_shared<FakeWlanSource>();
    for (int i = 0; i < 60; ++i) {
        source->reports.push_back(interfaceReport({.signal = 70 - i / 3}));
    }
    const auto window = shownWindow(source, locale, themeMode);
    QuorvelProviderScope& root = *window;
    QVERIFY(QTest::qWaitForWindowExposed(&root));
    for (int i = 0; i < 60; ++i) {
        QVERIFY(pollOnce(root.container()));
    }
    source->failure = ReadingError{ReadingError::Kind::reportTooLarge, QStringLiteral("netsh"), {},
        QStringLiteral("the output of \"netsh\" passed 1048576 bytes and was ignored")};
    QVERIFY(pollOnce(root.container()));
    QVERIFY(showsBlock(root, QStringLiteral("statusError"), message));
    QTest::qWait(50);

    QVERIFY(
        !saveShot(root.grab().toImage(), "error-" + quorvelLocaleCode(locale) + "-" + themeMode).isEmpty());
}

std::unique_ptr<QuorvelProviderScope> HomeScreenshots::quietWindow(
    QuorvelLocale locale, const QString& themeMode)
{
    return shownWindow(std::make_shared<FakeWlanSource>(), locale, themeMode);
}

std::unique_ptr<QuorvelProviderScope> HomeScreenshots::shownWindow(std::shared_ptr<FakeWlanSource> source,
    QuorvelLocale locale, const QString& themeMode, std::shared_ptr<WifiStatusSource> statusSource)
{
    auto settings = std::make_shared<MemorySettingsService>(QStringLiteral("screenshots"));
    settings->setString(QStringLiteral("themeMode"), themeMode);
    auto root = std::make_unique<QuorvelProviderScope>(
        viewOverrides(std::move(source), locale, settings, std::move(statusSource)), frameAroundHome);
    root->resize(1100, 760);
    root->show();
    return root;
}

bool HomeScreenshots::showsBlock(QuorvelProviderScope& root, const QString& objectName, const QString& begins)
{
    const auto* block = root.findChild<ControlPanel*>()->findChild<QLabel*>(objectName);
    if (!block || !block->isVisible() || !block->text().startsWith(begins)) {
        qWarning("%s: %s, holding \"%s\"", qPrintable(objectName),
            !block                   ? "missing"
                : block->isVisible() ? "shown"
                                     : "hidden",
            block ? qPrintable(block->text()) : "");
        return false;
    }
    return true;
}

QString HomeScreenshots::saveShot(const QImage& shot, const QString& name)
{
    const QString folder
        = qEnvironmentVariable("KORVANE_BINARY_DIR", QCoreApplication::applicationDirPath()) + "/screenshots";
    const QString file = folder + "/" + name + ".png";
    if (!QDir().mkpath(folder) || !shot.save(file)) {
        return {};
    }
    qInfo("saved %s", qPrintable(file));
    return file;
}

QTEST_MAIN(HomeScreenshots)
#include "home_screenshots_qtest.moc"
