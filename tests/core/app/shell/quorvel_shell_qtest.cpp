// The frame: title bar, theme button, language menu, about dialog and footer,
// driven through the state container.

#include "quorvel_test_scope.h"

#include "captured_standard_error.h"

#include "app/app_providers/app_providers.h"
#include "app/locale/quorvel_locale_controller.h"
#include "app/shell/footer_bar.h"
#include "app/shell/quorvel_about_dialog.h"
#include "app/shell/quorvel_shell.h"
#include "services/settings/json_settings_service.h"
#include "ui/theme/quorvel_theme.h"
#include "ui/theme/theme_mode_controller.h"
#include "ui/widgets/material_icon.h"
#include "ui/widgets/quorvel_style.h"

#include <QAccessible>
#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Keeps values in memory and counts the writes.
class RecordingSettings final : public SettingsService {
public:
    // A key never written gives an empty optional, not an empty string, so a reader can tell
    // "nothing stored" from a stored empty value.
    std::optional<QString> getString(const QString& key) const override
    {
        return values.contains(key) ? std::optional<QString>(values.value(key)) : std::nullopt;
    }
    // The write is done and its future finished before this returns, so a test can check values
    // straight after a click, without waiting.
    QFuture<void> setString(const QString& key, const QString& value) override
    {
        values.insert(key, value);
        // Each call is logged as "key=value", even when the value is the one already held; values
        // alone could not show such a repeated write.
        writes << key + QLatin1Char('=') + value;
        return QtFuture::makeReadyFuture();
    }

    QHash<QString, QString> values;
    QStringList writes;
};

// The real store, keeping the completions of its writes for the test to
// wait on.
class WatchedJsonSettings final : public SettingsService {
public:
    explicit WatchedJsonSettings(const QString& folder)
        : store(folder.toStdString())
    {
    }
    std::optional<QString> getString(const QString& key) const override { return store.getString(key); }
    QFuture<void> setString(const QString& key, const QString& value) override
    {
        // Copies of a QFuture share one state, so the kept copy finishes, or fails, together with
        // the one handed to the caller.
        writes << store.setString(key, value);
        return writes.last();
    }

    // Waits for every write started so far, failed or not.
    void settle()
    {
        // isFinished also holds for a failed future and does not rethrow its exception, as
        // waitForFinished would. QTRY_VERIFY keeps events running while it waits.
        for (QFuture<void>& write : writes)
            QTRY_VERIFY(write.isFinished());
    }

    JsonSettingsService store;
    QList<QFuture<void>> writes;
};

// Takes the interface, so that the in-memory store and the one over real files can both stand
// behind the same shell.
std::vector<Override> shellOverrides(std::shared_ptr<SettingsService> settings, QuorvelLocale locale)
{
    std::vector<Override> overrides;
    overrides.push_back(appSpecProvider.overrideWithValue(quorvelTestSpec()));
    overrides.push_back(
        settingsServiceProvider.overrideWithValue(std::shared_ptr<SettingsService>(settings)));
    overrides.push_back(fixedLocale(locale));
    return overrides;
}

// A menu as a user sees it: opened, and closed again.
QMenu* opened(QMenu* menu)
{
    // popup returns at once, where exec would block until the menu closes. Showing the menu emits
    // aboutToShow, so entries made on first opening exist by the time the menu is returned.
    menu->popup(QPoint(0, 0));
    menu->hide();
    return menu;
}

// Stands in for the desktop's handler of web addresses.
class RecordingUrlHandler : public QObject {
    Q_OBJECT
public:
    // QDesktopServices calls the handler by name, so "open" must match the slot below. While this
    // object lives, https addresses land in its list and no browser starts.
    RecordingUrlHandler() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    // Taken off again, so that tests run later do not find this handler in place.
    ~RecordingUrlHandler() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

// An icon font's glyphs lie in the private-use area, which no screen reader
// can speak.
bool hasPrivateUseCharacter(const QString& text)
{
    // Compares single UTF-16 units with U+E000 to U+F8FF, both ends included: 日 (U+65E5) lies
    // outside. An empty text gives false.
    return std::any_of(
        text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0xE000 && c.unicode() <= 0xF8FF; });
}

// One shell with a container and an in-memory store of its own, so no preference carries over from
// one test to the next.
struct ShellScope {
    explicit ShellScope(QuorvelLocale locale = QuorvelLocale::en)
        : settings(std::make_shared<RecordingSettings>())
        , container(shellOverrides(settings, locale))
        , shell(container, std::make_unique<QWidget>())
    {
    }

    // Looks the button up by object name and gives null when there is none, so renaming an object
    // in the shell breaks the tests that use it.
    QToolButton* button(const char* name) { return shell.findChild<QToolButton*>(QString::fromLatin1(name)); }
    FooterBar* footer() { return shell.findChild<FooterBar*>(QStringLiteral("_FooterBar")); }

    // Opens and closes the menu at each call, so the entries are there to read or trigger
    // afterwards.
    QMenu* openedLanguageMenu() { return opened(button("languageButton")->menu()); }

    // The order of these three matters. Members are built as declared: the container's overrides
    // need the settings, and the shell needs the container. They are destroyed in reverse, so the
    // shell goes while its container still exists.
    std::shared_ptr<RecordingSettings> settings;
    ProviderContainer container;
    QuorvelShell shell;
};

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data runs before its
// namesake and supplies rows, and the test then runs once for each row with a fresh scope.
class QuorvelShellTest : public QObject {
    Q_OBJECT
private slots:
    void titleShowsNameAndVersion();
    void narrowWindowShortensOnlyTheName();
    void themeButtonShowsWhatAPressSelects();
    void languageMenuListsSixteenWithOneCheck();
    void pickingALanguageSetsItEvenWhenCurrent();
    void tooltipsFollowTheLanguageAtOnce();
    void footerAddressFollowsTheLanguage_data();
    void footerAddressFollowsTheLanguage();
    void aboutOpensFromTheOverflowMenu();
    void everyControlIsNamedAndInTheTabOrder_data();
    void everyControlIsNamedAndInTheTabOrder();
    void returnAndEnterActivateEachControl_data();
    void returnAndEnterActivateEachControl();
    void keyboardFocusShowsARingAClickDoesNot_data();
    void keyboardFocusShowsARingAClickDoesNot();
    void legalLineCarriesTheYearOfTheDay();
    void menusOpenedByTheKeyboardStartOnTheCurrentEntry_data();
    void menusOpenedByTheKeyboardStartOnTheCurrentEntry();
    void descriptionsSayWhatTheNameDoesNot();
    void failedWriteIsOneLineOnStandardError_data();
    void failedWriteIsOneLineOnStandardError();
};

void QuorvelShellTest::titleShowsNameAndVersion()
{
    ShellScope scope;
    QCOMPARE(scope.shell.findChild<QLabel*>("shellName")->text(), QStringLiteral("Korvane"));
    QCOMPARE(scope.shell.findChild<QLabel*>("shellVersion")->text(), QStringLiteral("v0.1.0"));
}

void QuorvelShellTest::narrowWindowShortensOnlyTheName()
{
    ShellScope scope;
    // Too narrow for the whole title bar, so a label has to give way: the name may fall below its
    // size hint, the version may not.
    scope.shell.resize(140, 300);
    scope.shell.show();
    // The widths are read only after the window is exposed, when the layout has been applied at
    // the new size.
    QVERIFY(QTest::qWaitForWindowExposed(&scope.shell));
    auto* name = scope.shell.findChild<QLabel*>("shellName");
    auto* version = scope.shell.findChild<QLabel*>("shellVersion");
    QVERIFY(name->width() < name->sizeHint().width());
    QVERIFY(version->width() >= version->sizeHint().width());
}

void QuorvelShellTest::themeButtonShowsWhatAPressSelects()
{
    ShellScope scope;
    QToolButton* theme = scope.button("themeButton");
    // Icon and tooltip are what the button shows before the press, stored is what the press
    // writes. With the mode at system the button offers light; pressing it stores "light", and the
    // next row then expects the offer of dark.
    const struct {
        MaterialIcon icon;
        const char* tooltip;
        const char* stored;
    } cycle[] = {
        {MaterialIcon::lightMode, "Switch to light", "light"},
        {MaterialIcon::darkMode, "Switch to dark", "dark"},
        {MaterialIcon::brightnessAuto, "Switch to system", "system"},
    };
    // The table holds only from this start: nothing is stored yet, so the mode is system.
    QCOMPARE(scope.container.read(themeModeProvider), ThemeMode::system);
    for (const auto& step : cycle) {
        QCOMPARE(theme->text(), materialIconText(step.icon));
        QCOMPARE(theme->toolTip(), QString::fromLatin1(step.tooltip));
        QTest::mouseClick(theme, Qt::LeftButton);
        QCOMPARE(scope.settings->values.value("themeMode"), QString::fromLatin1(step.stored));
    }
    // Three presses close the circle, and the button offers light again as at the start.
    QCOMPARE(scope.container.read(themeModeProvider), ThemeMode::system);
    QCOMPARE(theme->toolTip(), QStringLiteral("Switch to light"));
}

void QuorvelShellTest::languageMenuListsSixteenWithOneCheck()
{
    ShellScope scope(QuorvelLocale::ja);
    // Nothing of it is made before it first opens.
    QVERIFY(scope.button("languageButton")->menu()->actions().isEmpty());
    // These pointers are used to the end of the test, so the menu has to keep its actions when the
    // language changes.
    const QList<QAction*> entries = scope.openedLanguageMenu()->actions();
    QCOMPARE(entries.size(), 16);
    // The same order as the language codes, so an index picks a language: 4 is Deutsch, 6 is
    // Français, 14 is 日本語.
    const QStringList names{"English", "Русский", "Bahasa Indonesia", "Čeština", "Deutsch", "Español",
        "Français", "Italiano", "Nederlands", "Polski", "Português", "Svenska", "Türkçe", "中文", "日本語",
        "한국어"};
    // Collects every checked entry instead of stopping at the first, so a second check mark would
    // fail the comparison.
    QStringList checked;
    for (int i = 0; i < entries.size(); ++i) {
        QCOMPARE(entries[i]->text(), names[i]);
        if (entries[i]->isChecked()) {
            checked << entries[i]->text();
        }
    }
    QCOMPARE(checked, QStringList{"日本語"});

    // The menu is not opened again after this, so the check mark must move on the existing entries
    // and not merely be right at the next opening.
    entries[4]->trigger();
    QCOMPARE(scope.container.read(quorvelLocaleProvider), QuorvelLocale::de);
    checked.clear();
    for (QAction* entry : entries) {
        if (entry->isChecked()) {
            checked << entry->text();
        }
    }
    QCOMPARE(checked, QStringList{"Deutsch"});
}

void QuorvelShellTest::pickingALanguageSetsItEvenWhenCurrent()
{
    ShellScope scope(QuorvelLocale::fr);
    // Drops whatever was written while the scope was built, so that the log holds the pick alone.
    scope.settings->writes.clear();
    QAction* french = scope.openedLanguageMenu()->actions().at(6);
    QVERIFY(french->isChecked());
    // Triggering a checkable action that is already checked would normally uncheck it. The check
    // below makes sure that the current language keeps its mark.
    french->trigger();
    QCOMPARE(scope.settings->writes, QStringList{"locale=fr"});
    QVERIFY(french->isChecked());
}

void QuorvelShellTest::tooltipsFollowTheLanguageAtOnce()
{
    ShellScope scope;
    scope.container.controller(themeModeProvider).set(ThemeMode::dark);
    // With dark in force the next press selects system, so that is the offer whose translation is
    // checked below.
    QCOMPARE(scope.button("themeButton")->toolTip(), QStringLiteral("Switch to system"));
    scope.container.controller(quorvelLocaleProvider).set(QuorvelLocale::ru);
    // No events are processed between the change of language and this check, so the texts must be
    // replaced within the call to set.
    QCOMPARE(scope.button("themeButton")->toolTip(), QStringLiteral("Системная тема"));
    QCOMPARE(scope.button("languageButton")->toolTip(), QStringLiteral("Язык интерфейса"));
    // Read without opening the menu: a text renewed only on opening would still be the English one
    // here.
    QCOMPARE(scope.button("overflowButton")->menu()->actions().at(0)->text(), QStringLiteral("О программе"));
}

void QuorvelShellTest::footerAddressFollowsTheLanguage_data()
{
    QTest::addColumn<QuorvelLocale>("locale");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("text");
    // The part shared by all rows. The campaign is the product's version with a "v" in front,
    // 0.1.0 giving v0.1.0.
    const QString query = "?utm_source=korvane&utm_medium=footer&utm_campaign=v0.1.0";
    // English has no language part in its path, while the other rows put the code before
    // "feedback", as in /de/feedback/.
    QTest::newRow("en") << QuorvelLocale::en << "https://quorvel.example/feedback/" + query
                        << "Quorvel — utilities for your PC · Feedback on quorvel.example";
    QTest::newRow("de") << QuorvelLocale::de << "https://quorvel.example/de/feedback/" + query
                        << "Quorvel — Werkzeuge für Ihren PC · Feedback auf quorvel.example";
    QTest::newRow("ja") << QuorvelLocale::ja << "https://quorvel.example/ja/feedback/" + query
                        << "Quorvel — PCのためのツール · quorvel.example でフィードバック";
}

void QuorvelShellTest::footerAddressFollowsTheLanguage()
{
    QFETCH(QuorvelLocale, locale);
    QFETCH(QString, address);
    QFETCH(QString, text);
    ShellScope scope;
    // The shell is built in English and switched afterwards, so a footer that took its address and
    // text only when made would fail for de and ja.
    scope.container.controller(quorvelLocaleProvider).set(locale);
    FooterBar* footer = scope.footer();
    QCOMPARE(footer->height(), FooterBar::barHeight);
    QCOMPARE(footer->address(), address);
    QCOMPARE(footer->toolTip(), address);
    QCOMPARE(footer->text(), text);
}

void QuorvelShellTest::aboutOpensFromTheOverflowMenu()
{
    ShellScope scope;
    QMenu* overflow = scope.button("overflowButton")->menu();
    QCOMPARE(overflow->actions().size(), 1);
    QCOMPARE(overflow->actions().at(0)->text(), QStringLiteral("About"));
    // The overflow menu has its entry from the start, so it can be triggered without opening the
    // menu, unlike an entry of the language menu.
    overflow->actions().at(0)->trigger();
    auto* dialog = scope.shell.findChild<QuorvelAboutDialog*>();
    // Control is back here while the dialog is still open, so the entry must open it without
    // blocking; a dialog run in its own loop would hold the test in trigger.
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->findChild<QLabel*>("aboutName")->text(), QStringLiteral("Korvane"));
    QCOMPARE(dialog->findChild<QLabel*>("aboutVersion")->text(), QStringLiteral("0.1.0"));
    QCOMPARE(dialog->findChild<QLabel*>("aboutLegal")->text(),
        QStringLiteral("© %1 Quorvel — utilities for your PC").arg(QDate::currentDate().year()));
    QCOMPARE(dialog->findChild<QLabel*>("aboutBody")->text(),
        QStringLiteral("This utility is free to use and share."));
    // Only looked for within the text, which may carry link markup around the address.
    QVERIFY(dialog->findChild<QLabel*>("aboutLink")->text().contains("https://quorvel.example"));
    dialog->reject();
}

void QuorvelShellTest::everyControlIsNamedAndInTheTabOrder_data()
{
    // The names are listed in tab order, theme, language, overflow, footer, because the test pairs
    // them by index with its table of controls.
    QTest::addColumn<QuorvelLocale>("locale");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("en") << QuorvelLocale::en
                        << QStringList{"Switch to light", "Interface language", "Menu",
                               "Quorvel — utilities for your PC · Feedback on quorvel.example"};
    // The overflow menu's name is the toolkit's own word, whose translation
    // the root view loads (not here).
    QTest::newRow("ja") << QuorvelLocale::ja
                        << QStringList{"ライトテーマに切り替え", "インターフェース言語", "Menu",
                               "Quorvel — PCのためのツール · quorvel.example でフィードバック"};
}

void QuorvelShellTest::everyControlIsNamedAndInTheTabOrder()
{
    QFETCH(QuorvelLocale, locale);
    QFETCH(QStringList, names);
    ShellScope scope(locale);
    scope.shell.show();
    // Waits for an active window, not just a visible one: without one, QApplication::focusWidget
    // gives null.
    QVERIFY(QTest::qWaitForWindowActive(&scope.shell));
    // A button that opens a menu must announce itself as such, and the footer as a link, although
    // a sighted user can tell them apart by looks.
    const struct {
        QWidget* control;
        QAccessible::Role role;
    } controls[] = {
        {scope.button("themeButton"), QAccessible::Button},
        {scope.button("languageButton"), QAccessible::ButtonMenu},
        {scope.button("overflowButton"), QAccessible::ButtonMenu},
        {scope.footer(), QAccessible::Link},
    };
    // Tab goes round the controls in this order and stops nowhere else. An
    // activated window focuses its first control by itself: from none.
    QApplication::focusWidget()->clearFocus();
    // The second round proves the wrap: after the footer the next Tab must land on the theme
    // button again, with no hidden stop in between.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 4; ++i) {
            // Nothing has the focus before the first Tab, so that key goes to the shell itself;
            // later ones go to the control that holds the focus.
            QTest::keyClick(
                QApplication::focusWidget() ? QApplication::focusWidget() : &scope.shell, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), controls[i].control);
        }
    }
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(controls[i].control);
        QVERIFY(accessible);
        // This is what a screen reader speaks. The buttons' faces are icon glyphs, so a name taken
        // from the face would be caught by the check for private-use characters.
        const QString name = accessible->text(QAccessible::Name);
        QCOMPARE(name, names[i]);
        QVERIFY2(!hasPrivateUseCharacter(name), qPrintable(name));
        QCOMPARE(accessible->role(), controls[i].role);
        QVERIFY(accessible->state().focusable);
    }
}

void QuorvelShellTest::returnAndEnterActivateEachControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    for (const char* control : {"themeButton", "languageButton", "overflowButton", "_FooterBar"}) {
        // Qt has separate codes for the main Return key and the keypad's Enter, so a control that
        // handles one may still ignore the other. Four controls with two keys each make eight
        // rows.
        for (const auto& [keyName, key] :
            {std::pair{"Return", Qt::Key_Return}, std::pair{"Enter", Qt::Key_Enter}}) {
            QTest::newRow(
                qPrintable(QString::fromLatin1(control) + QLatin1Char(' ') + QLatin1String(keyName)))
                << QString::fromLatin1(control) << static_cast<int>(key);
        }
    }
}

void QuorvelShellTest::returnAndEnterActivateEachControl()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    ShellScope scope;
    // In place before the key press, since activating the footer opens its address.
    RecordingUrlHandler browser;
    scope.shell.show();
    QVERIFY(QTest::qWaitForWindowActive(&scope.shell));
    auto* widget = scope.shell.findChild<QWidget*>(control);
    widget->setFocus(Qt::TabFocusReason);
    QVERIFY(widget->hasFocus());
    // A menu runs its own loop while open: it is looked at and closed from
    // inside that loop.
    QWidget* popup = nullptr;
    // Started before the key press because keyClick does not return while a menu is open. The
    // shell is the context object, so a timer still pending when no menu opened goes away with the
    // shell and never touches popup.
    QTimer::singleShot(0, &scope.shell, [&popup] {
        popup = QApplication::activePopupWidget();
        if (popup)
            popup->close();
    });
    QTest::keyClick(widget, static_cast<Qt::Key>(key));

    if (control == QStringLiteral("themeButton")) {
        // The mode starts at system, so one activation selects light. A second activation from the
        // same key would leave "dark" here.
        QCOMPARE(scope.settings->values.value("themeMode"), QStringLiteral("light"));
    } else if (control == QStringLiteral("_FooterBar")) {
        // Compares the whole list, so the address must have been opened exactly once.
        QCOMPARE(browser.opened, QList<QUrl>{QUrl(scope.footer()->address())});
    } else {
        QVERIFY(popup);
        QCOMPARE(popup, qobject_cast<QToolButton*>(widget)->menu());
    }
    // Holds in both directions: the two menu buttons must open a popup, the theme button and the
    // footer must not.
    QCOMPARE(popup != nullptr,
        control == QStringLiteral("languageButton") || control == QStringLiteral("overflowButton"));
}

void QuorvelShellTest::keyboardFocusShowsARingAClickDoesNot_data()
{
    // The number of Tab presses that reach the control when nothing has the focus, which follows
    // the tab order: theme 1, language 2, overflow 3, footer 4.
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("tabs");
    QTest::newRow("theme button") << QStringLiteral("themeButton") << 1;
    QTest::newRow("language menu") << QStringLiteral("languageButton") << 2;
    QTest::newRow("overflow menu") << QStringLiteral("overflowButton") << 3;
    QTest::newRow("footer link") << QStringLiteral("_FooterBar") << 4;
}

void QuorvelShellTest::keyboardFocusShowsARingAClickDoesNot()
{
    QFETCH(QString, control);
    QFETCH(int, tabs);
    ShellScope scope;
    RecordingUrlHandler browser;
    // Drawn as the program draws: its style draws no focus of its own.
    QuorvelStyle::install();
    const ThemeData theme = QuorvelTheme::light();
    scope.shell.resize(600, 300);
    scope.shell.show();
    QVERIFY(QTest::qWaitForWindowActive(&scope.shell));
    auto* widget = scope.shell.findChild<QWidget*>(control);
    // Focused on activation, not from the keyboard: no ring.
    QVERIFY(QApplication::focusWidget());
    // Taken while the first control holds the focus that activation gave it. The next grab, with
    // the focus cleared, must be identical, so this image can serve as the state without a ring
    // for all comparisons below.
    const QImage unfocused = scope.shell.grab().toImage();
    QApplication::focusWidget()->clearFocus();
    QCOMPARE(scope.shell.grab().toImage(), unfocused);

    for (int i = 0; i < tabs; ++i) {
        QTest::keyClick(
            QApplication::focusWidget() ? QApplication::focusWidget() : &scope.shell, Qt::Key_Tab);
    }
    QVERIFY(widget->hasFocus());
    const QImage focused = scope.shell.grab().toImage();
    // The ring, and nothing else: every changed pixel lies within its reach
    // around the control.
    const QRect reach
        = QRect(widget->mapTo(&scope.shell, QPoint(0, 0)), widget->size()).adjusted(-5, -5, 5, 5);
    // Drawn in the theme's secondary colour, whole where the line is whole.
    int inSecondary = 0;
    // Compares the two grabs pixel by pixel. A control 40 wide at x = 100 covers 100 to 139, so
    // changes are allowed from 95 to 144 and any pixel outside that fails the test.
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                QVERIFY2(reach.contains(x, y), qPrintable(QStringLiteral("%1, %2 changed").arg(x).arg(y)));
                // Counts exact matches only: a blended pixel at a rounded corner may change
                // without counting.
                inSecondary += focused.pixelColor(x, y) == theme.colorScheme.secondary ? 1 : 0;
            }
        }
    }
    // A few stray pixels of the right colour do not make a ring; a failure prints the count.
    QVERIFY2(inSecondary > 60, qPrintable(QString::number(inSecondary)));

    // The pointer takes over: the ring goes. Pressed, and let go outside so
    // that nothing else changes; a menu opens on the press and is closed. The
    // pointer still hovers over a button, whose own face shows it: only
    // what lies around it counts (the footer's ring lies inside it).
    if (control == QStringLiteral("languageButton") || control == QStringLiteral("overflowButton")) {
        // Queued before the press, because the press does not return until the menu has closed.
        QTimer::singleShot(0, &scope.shell, [] { QApplication::activePopupWidget()->close(); });
    }
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(widget->width() / 2, widget->height() / 2));
    // Let go outside the control, the press is no click: the theme stays as it was and the footer
    // opens nothing, so the picture can return to the earlier one.
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(-20, -20));
    // An empty rectangle contains no point, so for the footer every pixel is compared, its own
    // area included.
    const QRect face = control == QStringLiteral("_FooterBar")
        ? QRect()
        : QRect(widget->mapTo(&scope.shell, QPoint(0, 0)), widget->size());
    // Takes a new picture at each call and stops at the first pixel outside the face that differs
    // from the one without a ring.
    const auto ringGone = [&] {
        const QImage now = scope.shell.grab().toImage();
        for (int y = 0; y < now.height(); ++y) {
            for (int x = 0; x < now.width(); ++x) {
                if (!face.contains(x, y) && now.pixel(x, y) != unfocused.pixel(x, y))
                    return false;
            }
        }
        return true;
    };
    // Tried repeatedly, since the repaint after the release may come a little later.
    QTRY_VERIFY(ringGone());
    // Confirms that letting go outside the footer did not follow its link.
    QVERIFY(browser.opened.isEmpty());
}

void QuorvelShellTest::menusOpenedByTheKeyboardStartOnTheCurrentEntry_data()
{
    // Held as bytes because the scope's lookup takes a plain character pointer.
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("entry");
    // The scope runs in Japanese, so the language menu must start on 日本語, far down the list, and
    // not on its first entry. The overflow menu has a single entry to start on.
    QTest::newRow("language menu, Space") << QByteArray("languageButton") << int(Qt::Key_Space) << u"日本語"_s;
    QTest::newRow("language menu, Return") << QByteArray("languageButton") << int(Qt::Key_Return) << u"日本語"_s;
    QTest::newRow("overflow menu, Space") << QByteArray("overflowButton") << int(Qt::Key_Space)
                                          << u"このアプリについて"_s;
    QTest::newRow("overflow menu, Enter") << QByteArray("overflowButton") << int(Qt::Key_Enter)
                                          << u"このアプリについて"_s;
}

void QuorvelShellTest::menusOpenedByTheKeyboardStartOnTheCurrentEntry()
{
    QFETCH(QByteArray, button);
    QFETCH(int, key);
    QFETCH(QString, entry);
    ShellScope scope(QuorvelLocale::ja);
    scope.shell.show();
    QVERIFY(QTest::qWaitForWindowActive(&scope.shell));
    QToolButton* opener = scope.button(button.constData());
    QMenu* menu = opener->menu();
    // Gives the focus the way Tab would, so that the key press counts as keyboard use.
    opener->setFocus(Qt::TabFocusReason);
    // The menu runs a loop of its own while open: what it starts on is read
    // from inside it, and Escape closes it.
    QString active;
    // Queued before the key press, which may not return until the menu closes. If this never ran,
    // active would stay empty and the comparison below would fail.
    QTimer::singleShot(0, menu, [&] {
        // Waits for both conditions, as the active entry may be set only after the menu has
        // appeared.
        QTRY_VERIFY(menu->isVisible() && menu->activeAction() != nullptr);
        active = menu->activeAction()->text();
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    QTest::keyClick(opener, Qt::Key(key));
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(active, entry);

    // From the pointer, the menu starts on no entry, as menus do.
    QString activeAfterClick = u"not read"_s;
    // "not read" differs from the empty text expected at the end, so the test cannot pass if this
    // callback never runs.
    QTimer::singleShot(0, menu, [&] {
        QTRY_VERIFY(menu->isVisible());
        // Leaves time for an entry that would be selected shortly after the menu appears; reading
        // at once could miss it.
        QTest::qWait(50);
        // No active entry gives an empty text, which is the result wanted after a click.
        activeAfterClick = menu->activeAction() ? menu->activeAction()->text() : QString();
        menu->close();
    });
    QTest::mouseClick(opener, Qt::LeftButton);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(activeAfterClick, QString());
}

void QuorvelShellTest::descriptionsSayWhatTheNameDoesNot()
{
    ShellScope scope(QuorvelLocale::de);
    // A button's name is its tooltip; no description repeats it.
    for (const char* name : {"themeButton", "languageButton", "overflowButton"}) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(scope.button(name));
        // Checked first, so that an empty description cannot pass merely because the button has no
        // accessible text at all.
        QVERIFY(!accessible->text(QAccessible::Name).isEmpty());
        QCOMPARE(accessible->text(QAccessible::Description), QString());
    }
    // The footer link is announced by its words, not by the address with
    // the tracking parameters that a hover shows.
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(scope.footer());
    // Makes sure that the tooltip does carry the parameters; otherwise their absence from the name
    // and description would prove nothing.
    QVERIFY(scope.footer()->toolTip().contains(u"utm_medium=footer"_s));
    QCOMPARE(link->text(QAccessible::Name), scope.footer()->text());
    QCOMPARE(link->text(QAccessible::Description), QString());
}

void QuorvelShellTest::legalLineCarriesTheYearOfTheDay()
{
    // The day is passed in, so the result does not hang on the clock: 1 January 2031 must already
    // give 2031.
    QCOMPARE(QuorvelAboutDialog::legalLine(quorvelTestSpec(), "utilities for your PC", QDate(2031, 1, 1)),
        QStringLiteral("© 2031 Quorvel — utilities for your PC"));
}

void QuorvelShellTest::failedWriteIsOneLineOnStandardError_data()
{
    // Both preferences are tried, because the theme and the language are written by controllers of
    // their own.
    QTest::addColumn<QString>("control");
    QTest::newRow("theme button") << QStringLiteral("theme");
    QTest::newRow("language menu") << QStringLiteral("language");
}

void QuorvelShellTest::failedWriteIsOneLineOnStandardError()
{
    QFETCH(QString, control);
    // Nobody waits for a preference's write: its failure must reach standard
    // error once, and not the toolkit's warnings (on Windows those reach only
    // a debugger).
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Writing the settings failed")));
    QTemporaryDir root;
    // A folder below the temporary root, so it can be replaced by a file while the root remains
    // and cleans up at the end.
    const QString folder = root.filePath(QStringLiteral("korvane"));
    // The store is made while its path can still be a folder; only afterwards is the path blocked.
    auto settings = std::make_shared<WatchedJsonSettings>(folder);
    // The folder becomes a file: nothing can be written in it any more.
    QVERIFY(QDir(folder).removeRecursively());
    // A plain file now holds the folder's name, so settings.json can be neither created nor opened
    // beneath it.
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ProviderContainer container(shellOverrides(settings, QuorvelLocale::en));
    QuorvelShell shell(container, std::make_unique<QWidget>());
    // The first start's own write of the language fails too, before the test.
    settings->settle();
    // Start-up writes are already in the list, so the test counts from here and not from zero.
    const qsizetype before = settings->writes.size();

    QString errorOutput;
    {
        // Begun only after the start-up writes have settled, so that their failure is not counted
        // with the one under test.
        CapturedStandardError captured;
        // Either branch changes one preference the way a user would. The language entry at index 1
        // is Russian, which differs from the English in force.
        if (control == QStringLiteral("theme"))
            QTest::mouseClick(shell.findChild<QToolButton*>(QStringLiteral("themeButton")), Qt::LeftButton);
        else
            opened(shell.findChild<QToolButton*>(QStringLiteral("languageButton"))->menu())
                ->actions()
                .at(1)
                ->trigger();
        // Exactly one new write, already started when the click or trigger returns; otherwise
        // settle would have nothing new to wait for.
        QCOMPARE(settings->writes.size(), before + 1);
        settings->settle();
        // Room for anything else that would answer the failure.
        QTest::qWait(100);
        // Copied out while the capture still exists, since it ends with this block; the checks on
        // the text come after it.
        errorOutput = captured.text();
    }
    // One line break means one complete line: a second report of the same failure, or a message
    // spread over several lines, would raise the count.
    QCOMPARE(errorOutput.count(QLatin1Char('\n')), 1);
    QVERIFY2(
        errorOutput.startsWith(QStringLiteral("Writing the settings failed: ")), qPrintable(errorOutput));
    // The message must also name the file concerned, not only say that a write failed.
    QVERIFY2(errorOutput.contains(QStringLiteral("settings.json")), qPrintable(errorOutput));
}

// Supplies main with the QApplication that widgets need. The include after it is required because
// classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(QuorvelShellTest)
#include "quorvel_shell_qtest.moc"
