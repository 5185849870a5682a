// The root view: title, theme by mode with its fade, the toolkit's own texts
// in the current language.

#include "../shell/quorvel_test_scope.h"

#include "app/app_providers/app_providers.h"
#include "app/bootstrap/memory_settings_service.h"
#include "app/locale/quorvel_locale_controller.h"
#include "app/quorvel_app/quorvel_app.h"
#include "app/shell/quorvel_about_dialog.h"
#include "app/shell/quorvel_shell.h"
#include "ui/theme/quorvel_theme.h"
#include "ui/theme/theme_mode_controller.h"
#include "ui/widgets/quorvel_color_role.h"
#include "ui/widgets/quorvel_text.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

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

// The toolkit's texts the frame shows: the about dialog's close and licences
// buttons, the overflow menu's tooltip, and the licences page's heading.
QStringList shownToolkitTexts(QuorvelApp& app)
{
    auto* shell = app.findChild<QuorvelShell*>(QStringLiteral("quorvelShell"));
    shell->openAbout();
    auto* about = app.findChild<QuorvelAboutDialog*>(QStringLiteral("aboutDialog"));
    const QString close = about->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->text();
    const QString licences = about->findChild<QPushButton*>(QStringLiteral("aboutLicences"))->text();
    delete about;
    return {close, licences, shell->findChild<QToolButton*>(QStringLiteral("overflowButton"))->toolTip(),
        QCoreApplication::translate(
            "QMessageBox", "<h3>About Qt</h3><p>This program uses Qt version %1.</p>")};
}

// The licences page's body as it opens from the about dialog: the toolkit's
// own text, which goes on under the heading.
QString licencesPageBody(QuorvelApp& app)
{
    auto* shell = app.findChild<QuorvelShell*>(QStringLiteral("quorvelShell"));
    shell->openAbout();
    auto* about = app.findChild<QuorvelAboutDialog*>(QStringLiteral("aboutDialog"));
    QString body;
    // The page is modal: it is read and closed from within its own loop.
    QTimer::singleShot(0, [&body] {
        if (auto* page = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            body = page->informativeText();
            page->close();
        }
    });
    about->findChild<QPushButton*>(QStringLiteral("aboutLicences"))->click();
    delete about;
    return body;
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
    void colourRolesFollowTheTheme();
    void changeOfThemeFadesOverTwoHundredMilliseconds();
    void borrowedToolkitTextsAreInTheLanguage_data();
    void borrowedToolkitTextsAreInTheLanguage();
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
    // Colours and type come from the theme itself: no style rules anywhere
    // to parse again at each change.
    QVERIFY(app.styleSheet().isEmpty());
    QVERIFY(qApp->styleSheet().isEmpty());
}

// A label's text style is its font, and its colour role and a surface's
// background role are palette colours of the theme in force: taken when
// made inside the root, when moved in from outside, and again after a
// change of theme.
void QuorvelAppTest::colourRolesFollowTheTheme()
{
    ProviderContainer container(appOverrides(QuorvelLocale::en, "light"));
    QLabel* error = nullptr;
    QWidget* surface = nullptr;
    QuorvelApp app(container, [&](ProviderContainer&) {
        auto home = std::make_unique<QWidget>();
        auto* column = new QVBoxLayout(home.get());
        error = quorvelLabel(QStringLiteral("Failed"), "bodySmall", "error", "bold");
        column->addWidget(error);
        surface = new QWidget;
        setQuorvelBackground(surface, "outlineVariant");
        column->addWidget(surface);
        return home;
    });
    app.show();
    QVERIFY(QTest::qWaitForWindowExposed(&app));
    QLabel* late = quorvelLabel(QStringLiteral("Later"), "titleMedium", "primary");
    app.home()->layout()->addWidget(late);
    late->show();

    const auto expectColours = [&](const ColorScheme& colors) {
        QCOMPARE(error->palette().color(QPalette::WindowText), colors.error);
        QCOMPARE(surface->palette().color(QPalette::Window), colors.outlineVariant);
        QVERIFY(surface->autoFillBackground());
        QCOMPARE(late->palette().color(QPalette::WindowText), colors.primary);
    };
    expectColours(QuorvelTheme::light().colorScheme);
    QCOMPARE(error->font().pixelSize(), 12);
    QCOMPARE(error->font().weight(), QFont::Bold);
    QCOMPARE(late->font().pixelSize(), 16);
    QCOMPARE(late->font().weight(), QFont::Medium);

    container.controller(themeModeProvider).set(ThemeMode::dark);
    QTRY_COMPARE_WITH_TIMEOUT(app.colors(), QuorvelTheme::dark().colorScheme, 2000);
    expectColours(QuorvelTheme::dark().colorScheme);
    QCOMPARE(error->font().pixelSize(), 12);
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

void QuorvelAppTest::borrowedToolkitTextsAreInTheLanguage_data()
{
    // The toolkit's word for each, where the language has its own; the frame
    // ships its own translations for the languages the toolkit has none for
    // (sv, id), and Portuguese takes the toolkit's Brazilian texts.
    QTest::addColumn<QuorvelLocale>("locale");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("aboutQt");
    QTest::addColumn<QString>("menu");
    const struct {
        QuorvelLocale locale;
        const char* close;
        const char* aboutQt;
        const char* menu;
    } rows[] = {
        {QuorvelLocale::en, "Close", "About Qt", "Menu"},
        {QuorvelLocale::ru, "Закрыть", "О Qt", "Меню"},
        {QuorvelLocale::id, "Tutup", "Tentang Qt", "Menu"},
        {QuorvelLocale::cs, "Zavřít", "O Qt", "Nabídka"},
        {QuorvelLocale::de, "Schließen", "Über Qt", "Menü"},
        {QuorvelLocale::es, "Cerrar", "Acerca de Qt", "Menú"},
        {QuorvelLocale::fr, "Fermer", "À propos de Qt", "Menu"},
        {QuorvelLocale::it, "Chiudi", "Informazioni su Qt", "Menu"},
        {QuorvelLocale::nl, "Sluiten", "Info over Qt", "Menu"},
        {QuorvelLocale::pl, "Zamknij", "Informacje o Qt", "Menu"},
        {QuorvelLocale::pt, "Fechar", "Sobre o Qt", "Menu"},
        {QuorvelLocale::sv, "Stäng", "Om Qt", "Meny"},
        {QuorvelLocale::tr, "Kapat", "Qt Hakkında", "Menü"},
        {QuorvelLocale::zh, "关闭", "关于 Qt", "菜单"},
        {QuorvelLocale::ja, "閉じる", "Qt について", "メニュー"},
        {QuorvelLocale::ko, "닫기", "Qt 정보", "메뉴"},
    };
    for (const auto& row : rows) {
        QTest::newRow(qPrintable(quorvelLocaleCode(row.locale)))
            << row.locale << QString::fromUtf8(row.close) << QString::fromUtf8(row.aboutQt)
            << QString::fromUtf8(row.menu);
    }
}

void QuorvelAppTest::borrowedToolkitTextsAreInTheLanguage()
{
    QFETCH(QuorvelLocale, locale);
    QFETCH(QString, close);
    QFETCH(QString, aboutQt);
    QFETCH(QString, menu);

    // Started in English and then switched, as a user picks a language.
    ProviderContainer container(appOverrides(QuorvelLocale::en, "light"));
    QuorvelApp app(container, [](ProviderContainer& inner) {
        return std::make_unique<QuorvelShell>(inner, std::make_unique<QWidget>());
    });
    QCOMPARE(shownToolkitTexts(app),
        (QStringList{
            "Close", "About Qt", "Menu", "<h3>About Qt</h3><p>This program uses Qt version %1.</p>"}));
    const QString englishBody = licencesPageBody(app);
    QVERIFY(englishBody.startsWith(QStringLiteral("<p>Qt is a C++ toolkit")));

    container.controller(quorvelLocaleProvider).set(locale);
    // The licences page opens under the toolkit's "About Qt" in its heading.
    const QString heading = QStringLiteral("<h3>%1</h3>").arg(aboutQt);
    const QStringList shown = shownToolkitTexts(app);
    QCOMPARE(shown.mid(0, 3), (QStringList{close, aboutQt, menu}));
    QVERIFY2(shown.at(3).startsWith(heading), qPrintable(shown.at(3)));
    QCOMPARE(app.locale().language(), QLocale(quorvelLocaleCode(locale)).language());
    // Where the frame translates the toolkit's texts itself, the page's body
    // is translated too, not English under a translated heading.
    if (locale == QuorvelLocale::sv || locale == QuorvelLocale::id) {
        const QString body = licencesPageBody(app);
        QVERIFY2(body != englishBody && body.contains(QStringLiteral("qt.io")), qPrintable(body));
    }

    container.controller(quorvelLocaleProvider).set(QuorvelLocale::en);
    QCOMPARE(shownToolkitTexts(app).mid(0, 3), (QStringList{"Close", "About Qt", "Menu"}));
}

void QuorvelAppTest::supportsTheSixteenLanguagesInOrder()
{
    QCOMPARE(QuorvelApp::supportedLanguages(),
        (QStringList{
            "en", "ru", "id", "cs", "de", "es", "fr", "it", "nl", "pl", "pt", "sv", "tr", "zh", "ja", "ko"}));
}

QTEST_MAIN(QuorvelAppTest)
#include "quorvel_app_qtest.moc"
