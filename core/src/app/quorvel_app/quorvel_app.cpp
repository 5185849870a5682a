#include "app/quorvel_app/quorvel_app.h"

#include "app/app_providers/app_providers.h"
#include "app/locale/quorvel_locale_controller.h"
#include "app/quorvel_app/quorvel_palette.h"
#include "ui/theme/quorvel_theme.h"
#include "ui/theme/theme_mode_controller.h"
#include "ui/widgets/quorvel_style.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QVBoxLayout>

#if defined(Q_OS_WIN)
#include <QSettings>
#endif

namespace {

// Where the toolkit's own texts come from, first match wins: its
// translations from a "translations" folder shipped beside the program, else
// its installed ones; for a language it ships none for, the frame's own
// translations of the toolkit texts it borrows, built into the library.
QStringList toolkitTranslationFolders()
{
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    return {QDir(beside).exists() ? beside : QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QStringLiteral(":/quorvel/translations")};
}

} // namespace

QuorvelApp::QuorvelApp(ProviderContainer& container, const QuorvelHomeBuilder& home, QWidget* parent)
    : QuorvelThemeScope(parent)
    , container_(container)
{
    // Before anything inside is made, so that nothing is polished twice.
    QuorvelStyle::install();
    setObjectName(QStringLiteral("quorvelApp"));
    setAutoFillBackground(true);
    // Menus, tooltips and dialogs opened from inside take the theme too.
    setAttribute(Qt::WA_WindowPropagation);
    QFont base = font();
    base.setPixelSize(14);
    setFont(base);

    themeChange_.setDuration(themeChangeMs);
    themeChange_.setStartValue(0.0);
    themeChange_.setEndValue(1.0);
    themeChange_.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&themeChange_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        applyTheme(blendThemes(*changeFrom_, *changeTo_, value.toDouble()));
    });

    // The root's own observers come first, so that the toolkit speaks the new
    // language before any view inside is rebuilt.
    renderTitle();
    renderLanguage();
    renderTheme(false);
    specSubscription_ = container_.listen(appSpecProvider, [this](const AppSpec&) { renderTitle(); });
    localeSubscription_
        = container_.listen(quorvelLocaleProvider, [this](const QuorvelLocale&) { renderLanguage(); });
    themeSubscription_
        = container_.listen(themeModeProvider, [this](const ThemeMode&) { renderTheme(true); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    home_ = home(container_).release();
    layout->addWidget(home_);
}

QuorvelApp::~QuorvelApp()
{
    QCoreApplication::removeTranslator(&toolkitTexts_);
}

QStringList QuorvelApp::supportedLanguages()
{
    QStringList codes;
    for (const QuorvelLocale locale : quorvelLocales) {
        codes << quorvelLocaleCode(locale);
    }
    return codes;
}

Brightness QuorvelApp::systemBrightness()
{
#if defined(Q_OS_WIN)
    const QSettings personalize(
        QStringLiteral(
            "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
        QSettings::NativeFormat);
    return personalize.value(QStringLiteral("AppsUseLightTheme"), 1).toInt() == 0 ? Brightness::dark
                                                                                  : Brightness::light;
#else
    // The application palette is the desktop's: the frame sets its own
    // palette on its views only.
    const QPalette desktop = QGuiApplication::palette();
    return desktop.color(QPalette::Window).lightness() < desktop.color(QPalette::WindowText).lightness()
        ? Brightness::dark
        : Brightness::light;
#endif
}

Brightness QuorvelApp::brightness() const
{
    switch (container_.read(themeModeProvider)) {
    case ThemeMode::light:
        return Brightness::light;
    case ThemeMode::dark:
        return Brightness::dark;
    case ThemeMode::system:
        break;
    }
    return systemBrightness();
}

void QuorvelApp::changeEvent(QEvent* event)
{
    // The desktop switched between light and dark.
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::ThemeChange) {
        renderTheme(true);
    }
    QuorvelThemeScope::changeEvent(event);
}

void QuorvelApp::renderTitle()
{
    const QString name = container_.read(appSpecProvider).name;
    setWindowTitle(name);
    // What assistive technology and the desktop call the program.
    QGuiApplication::setApplicationDisplayName(name);
}

void QuorvelApp::renderTheme(bool animate)
{
    // Both themes are built anew each time, as the theme mode asks for them.
    const ThemeData light = QuorvelTheme::light();
    const ThemeData dark = QuorvelTheme::dark();
    const ThemeData& target = brightness() == Brightness::dark ? dark : light;
    themeChange_.stop();
    if (!animate || !shown_) {
        applyTheme(target);
        return;
    }
    if (shown_->colorScheme == target.colorScheme) {
        return;
    }
    changeFrom_ = shown_;
    changeTo_ = target;
    themeChange_.start();
}

void QuorvelApp::renderLanguage()
{
    const QString code = quorvelLocaleCode(container_.read(quorvelLocaleProvider));
    setLocale(QLocale(code));
    QCoreApplication::removeTranslator(&toolkitTexts_);
    // Qt names some of its translations by region (pt_BR, zh_CN); loading by
    // locale tries those too.
    for (const QString& folder : toolkitTranslationFolders()) {
        if (toolkitTexts_.load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(&toolkitTexts_);
            return;
        }
    }
}

void QuorvelApp::applyTheme(const ThemeData& theme)
{
    shown_ = theme;
    setColors(theme.colorScheme);
    QPalette palette = quorvelPalette(theme.colorScheme);
    palette.setColor(QPalette::Window, theme.pageBackgroundColor);
    setPalette(palette);
}
