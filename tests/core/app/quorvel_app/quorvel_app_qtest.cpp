// The root view: title, theme by mode with its fade, the toolkit's own texts
// in the current language.

#include "../shell/quorvel_test_scope.h"

#include "app/app_providers/app_providers.h"
#include "app/bootstrap/memory_settings_service.h"
#include "app/locale/quorvel_locale_controller.h"
#include "app/quorvel_app/quorvel_app.h"
#include "ui/theme/quorvel_theme.h"
#include "ui/theme/theme_mode_controller.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

namespace {

std::vector<Override> appOverrides(QuorvelLocale locale, const QString& themeMode)
{
    auto settings = std::make_shared<MemorySettingsService>("app test");
    settings->setString("themeMode", themeMode);
    std::vector<Override> overrides;
    overrides.push_back(appSpecProvider.overrideWithValue(AppSpec{.id = "korvane",
        .name = "Korvane",
        .version = "0.1.0",
        .company = "Quorvel",
        .url = "https://quorvel.example",
        .windowSize = QSizeF(1100, 760),
        .minWindowSize = QSizeF(680, 480)}));
    overrides.push_back(
        settingsServiceProvider.overrideWithValue(std::shared_ptr<SettingsService>(settings)));
    overrides.push_back(fixedLocale(locale));
    return overrides;
}

QuorvelHomeBuilder homeWithButtons()
{
    return [](ProviderContainer&) { return std::make_unique<QDialogButtonBox>(QDialogButtonBox::Close); };
}

QColor pageOf(const QuorvelApp& app)
{
    return app.palette().color(QPalette::Window);
}

} // namespace

class QuorvelAppTest : public QObject {
    Q_OBJECT
private slots:
    void titleIsTheProductName();
    void themeFollowsTheMode_data();
    void themeFollowsTheMode();
    void changeOfThemeFadesOverTwoHundredMilliseconds();
    void toolkitTextsFollowTheLanguage();
    void supportsTheSixteenLanguagesInOrder();
};

void QuorvelAppTest::titleIsTheProductName()
{
    ProviderContainer container(appOverrides(QuorvelLocale::en, "light"));
    QuorvelApp app(container, homeWithButtons());
    QCOMPARE(app.windowTitle(), QStringLiteral("Korvane"));
}

void QuorvelAppTest::themeFollowsTheMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << "light" << false;
    QTest::newRow("dark") << "dark" << true;
    QTest::newRow("system") << "system" << (QuorvelApp::systemBrightness() == Brightness::dark);
}

void QuorvelAppTest::themeFollowsTheMode()
{
    QFETCH(QString, mode);
    QFETCH(bool, dark);
    ProviderContainer container(appOverrides(QuorvelLocale::en, mode));
    QuorvelApp app(container, homeWithButtons());
    const ThemeData expected = dark ? QuorvelTheme::dark() : QuorvelTheme::light();
    QCOMPARE(app.colors(), expected.colorScheme);
    QCOMPARE(pageOf(app), expected.pageBackgroundColor);
    QCOMPARE(app.palette().color(QPalette::Highlight), expected.colorScheme.primary);
    QVERIFY(app.styleSheet().contains("font-size"));
}

void QuorvelAppTest::changeOfThemeFadesOverTwoHundredMilliseconds()
{
    ProviderContainer container(appOverrides(QuorvelLocale::en, "light"));
    QuorvelApp app(container, homeWithButtons());
    const QColor light = QuorvelTheme::light().pageBackgroundColor;
    const QColor dark = QuorvelTheme::dark().pageBackgroundColor;
    QCOMPARE(pageOf(app), light);

    QElapsedTimer clock;
    clock.start();
    container.controller(themeModeProvider).set(ThemeMode::dark);
    QCOMPARE(pageOf(app), light);
    // Somewhere between the two while the fade runs, the new theme once it
    // is over, and not before about 200 ms.
    QTRY_VERIFY_WITH_TIMEOUT(pageOf(app) != light, 1000);
    if (clock.elapsed() < QuorvelApp::themeChangeMs - 20) {
        QVERIFY(pageOf(app) != dark);
        QVERIFY(pageOf(app).lightness() < light.lightness() && pageOf(app).lightness() > dark.lightness());
    }
    QTRY_COMPARE_WITH_TIMEOUT(pageOf(app), dark, 2000);
    QVERIFY(clock.elapsed() >= QuorvelApp::themeChangeMs - 20);
    QCOMPARE(app.colors(), QuorvelTheme::dark().colorScheme);
}

void QuorvelAppTest::toolkitTextsFollowTheLanguage()
{
    ProviderContainer container(appOverrides(QuorvelLocale::en, "light"));
    QuorvelApp app(container, homeWithButtons());
    QPushButton* close = static_cast<QDialogButtonBox*>(app.home())->button(QDialogButtonBox::Close);
    QCOMPARE(close->text().remove('&'), QStringLiteral("Close"));
    QCOMPARE(app.locale().name().left(2), QStringLiteral("en"));

    container.controller(quorvelLocaleProvider).set(QuorvelLocale::ru);
    QTRY_COMPARE(close->text().remove('&'), QStringLiteral("Закрыть"));
    QCOMPARE(app.locale().language(), QLocale::Russian);
    // The licences button of the about dialog and the overflow menu's tooltip
    // take these texts of the toolkit.
    QCOMPARE(QCoreApplication::translate("QMessageBox", "About Qt"), QStringLiteral("О Qt"));
    QCOMPARE(QCoreApplication::translate("QMdiSubWindow", "Menu"), QStringLiteral("Меню"));

    container.controller(quorvelLocaleProvider).set(QuorvelLocale::en);
    QTRY_COMPARE(close->text().remove('&'), QStringLiteral("Close"));
}

void QuorvelAppTest::supportsTheSixteenLanguagesInOrder()
{
    QCOMPARE(QuorvelApp::supportedLanguages(),
        (QStringList{
            "en", "ru", "id", "cs", "de", "es", "fr", "it", "nl", "pl", "pt", "sv", "tr", "zh", "ja", "ko"}));
}

QTEST_MAIN(QuorvelAppTest)
#include "quorvel_app_qtest.moc"
