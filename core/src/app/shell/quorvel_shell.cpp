/*
 * Sets a product's widget between a top bar and a footer and keeps the frame in step with four
 * provider values: spec, theme mode, locale and strings. The constructor builds the widgets, calls
 * render once and then listens, so a change to one of the four runs render again. A click on the
 * theme button or a language entry only changes a provider through its controller; the new look
 * comes back by way of the listener. The language entries are made later than the rest, so
 * checkLanguage has to cope with their absence.
 */
#include "app/shell/quorvel_shell.h"

#include "analytics/quorvel_feedback_url.h"
#include "analytics/quorvel_tracked_url.h"
#include "app/app_providers/app_providers.h"
#include "app/locale/locale_display_names.h"
#include "app/locale/quorvel_locale_controller.h"
#include "app/shell/footer_bar.h"
#include "app/shell/quorvel_about_dialog.h"
#include "app/shell_strings/quorvel_shell_strings_provider.h"
#include "ui/theme/theme_mode_controller.h"
#include "ui/widgets/material_icon.h"
#include "ui/widgets/quorvel_color_role.h"
#include "ui/widgets/quorvel_elided_label.h"
#include "ui/widgets/quorvel_icon_button.h"
#include "ui/widgets/quorvel_logo.h"
#include "ui/widgets/quorvel_text.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int topBarHeight = 64;
// Stored as the About action's data and compared in pickOverflowEntry; another overflow entry
// needs its own value and its own branch there.
constexpr auto aboutValue = "about";

QuorvelIconButton* iconButton(MaterialIcon icon, const char* objectName, QWidget* parent)
{
    auto* button = new QuorvelIconButton(icon, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    return button;
}

} // namespace

QuorvelShell::QuorvelShell(ProviderContainer& container, std::unique_ptr<QWidget> child, QWidget* parent)
    : QWidget(parent)
    , container_(container)
{
    setObjectName(QStringLiteral("quorvelShell"));

    auto* topBar = new QWidget(this);
    topBar->setObjectName(QStringLiteral("quorvelTopBar"));
    setQuorvelBackground(topBar, "surface");
    topBar->setFixedHeight(topBarHeight);
    auto* bar = new QHBoxLayout(topBar);
    bar->setContentsMargins(16, 0, 8, 0);
    bar->setSpacing(0);

    bar->addWidget(new QuorvelLogo(26, topBar));
    bar->addSpacing(10);
    name_ = new QuorvelElidedLabel({}, topBar);
    name_->setObjectName(QStringLiteral("shellName"));
    setQuorvelTextStyle(name_, "titleLarge", "onSurface");
    bar->addWidget(name_, 0, Qt::AlignVCenter);
    bar->addSpacing(8);
    version_ = quorvelLabel({}, "bodySmall", "outline");
    version_->setObjectName(QStringLiteral("shellVersion"));
    version_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    bar->addWidget(version_, 0, Qt::AlignVCenter);
    bar->addStretch(1);

    themeButton_ = iconButton(MaterialIcon::lightMode, "themeButton", topBar);
    // Preference changes are not waited for: the store reports a failed
    // write to the error output, and the new choice stays for this run.
    connect(themeButton_, &QToolButton::clicked, this,
        [this] { container_.controller(themeModeProvider).toggle(); });
    bar->addWidget(themeButton_);

    languageButton_ = iconButton(MaterialIcon::language, "languageButton", topBar);
    languageButton_->setPopupMode(QToolButton::InstantPopup);
    languageMenu_ = new QMenu(languageButton_);
    languageMenu_->setObjectName(QStringLiteral("languageMenu"));
    // Sixteen names in four scripts: their entries are made, and the fonts
    // they need loaded, only when the menu first opens.
    connect(languageMenu_, &QMenu::aboutToShow, this, &QuorvelShell::fillLanguageMenu);
    languageButton_->setMenu(languageMenu_);
    bar->addWidget(languageButton_);

    overflowButton_ = iconButton(MaterialIcon::moreVert, "overflowButton", topBar);
    overflowButton_->setPopupMode(QToolButton::InstantPopup);
    auto* overflow = new QMenu(overflowButton_);
    overflow->setObjectName(QStringLiteral("overflowMenu"));
    aboutAction_ = overflow->addAction(QString());
    aboutAction_->setData(QString::fromLatin1(aboutValue));
    connect(overflow, &QMenu::triggered, this,
        [this](QAction* entry) { pickOverflowEntry(entry->data().toString()); });
    overflowButton_->setMenu(overflow);
    bar->addWidget(overflowButton_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(topBar);
    // The layout makes the frame the content's parent, so ownership passes from the unique_ptr to
    // Qt's object tree. Stretch 1 gives the content the height that bar and footer leave.
    layout->addWidget(child.release(), 1);
    // Made after the content is taken in, the footer comes after the
    // content's controls in the Tab order too, as on screen.
    footer_ = new FooterBar(this);
    layout->addWidget(footer_);

    // render uses the labels, buttons, action and footer without null checks, so it must come
    // after they are all made.
    render();
    specSubscription_ = container_.listen(appSpecProvider, [this](const AppSpec&) { render(); });
    themeSubscription_ = container_.listen(themeModeProvider, [this](const ThemeMode&) { render(); });
    localeSubscription_
        = container_.listen(quorvelLocaleProvider, [this](const QuorvelLocale&) { render(); });
    stringsSubscription_
        = container_.listen(quorvelShellStringsProvider, [this](const QuorvelShellStrings*) { render(); });
}

// Reads all four values afresh whichever one changed, which is why the listeners ignore their
// argument. Running it again with the same values gives the same frame.
void QuorvelShell::render()
{
    const AppSpec& spec = container_.read(appSpecProvider);
    const ThemeMode mode = container_.read(themeModeProvider);
    const QuorvelLocale locale = container_.read(quorvelLocaleProvider);
    const QuorvelShellStrings& strings = *container_.read(quorvelShellStringsProvider);

    name_->setText(spec.name);
    version_->setText(QStringLiteral("v") + spec.version);

    // The button shows what a press will select.
    switch (mode) {
    // Glyph and label must name the same next mode, and the order here has to match the
    // controller's toggle. In dark mode, for example, the button shows brightnessAuto and
    // switchToSystem.
    case ThemeMode::system:
        themeButton_->setGlyph(MaterialIcon::lightMode);
        themeButton_->setLabel(strings.switchToLight);
        break;
    case ThemeMode::light:
        themeButton_->setGlyph(MaterialIcon::darkMode);
        themeButton_->setLabel(strings.switchToDark);
        break;
    case ThemeMode::dark:
        themeButton_->setGlyph(MaterialIcon::brightnessAuto);
        themeButton_->setLabel(strings.switchToSystem);
        break;
    }

    languageButton_->setLabel(strings.interfaceLanguage);
    checkLanguage(locale);
    // The toolkit's own word for a menu, in its current language.
    overflowButton_->setLabel(QCoreApplication::translate("QMdiSubWindow", "Menu"));
    aboutAction_->setText(strings.about);

    // The feedback address is built for the current locale and then tracked under "footer", so a
    // language change renews the link as well as the words.
    footer_->setContent(spec, strings.tagline, strings.feedback,
        quorvelTrackedUrl(
            spec, quorvelFeedbackUrl(spec, quorvelLocaleCode(locale)), QStringLiteral("footer")));
}

void QuorvelShell::fillLanguageMenu()
{
    // The group doubles as the mark that the entries exist. aboutToShow comes at each opening, and
    // without this return the names would be added again.
    if (languages_ != nullptr) {
        return;
    }
    languages_ = new QActionGroup(languageMenu_);
    languages_->setExclusive(true);
    for (const QuorvelLocale locale : quorvelLocales) {
        // A locale without a display name is listed by its code.
        auto* entry = languageMenu_->addAction(localeDisplayNames.value(locale, quorvelLocaleCode(locale)));
        entry->setCheckable(true);
        entry->setData(static_cast<int>(locale));
        languages_->addAction(entry);
        // triggered follows a user's choice, not setChecked, so the marks set by checkLanguage do
        // not lead back into set.
        connect(entry, &QAction::triggered, this,
            [this, locale] { container_.controller(quorvelLocaleProvider).set(locale); });
    }
    // Earlier calls from render found no group and did nothing, so the current language is marked
    // here.
    checkLanguage(container_.read(quorvelLocaleProvider));
}

// Matches the locale's number against the one fillLanguageMenu stored in each entry. Before the
// menu's first opening there is nothing to mark.
void QuorvelShell::checkLanguage(QuorvelLocale locale)
{
    if (languages_ == nullptr) {
        return;
    }
    for (QAction* entry : languages_->actions()) {
        entry->setChecked(entry->data().toInt() == static_cast<int>(locale));
    }
}

void QuorvelShell::pickOverflowEntry(const QString& value)
{
    if (value == QLatin1String(aboutValue)) {
        openAbout();
    }
}

void QuorvelShell::openAbout()
{
    auto* dialog = new QuorvelAboutDialog(container_.read(appSpecProvider),
        *container_.read(quorvelShellStringsProvider), QDate::currentDate(), this);
    // open returns at once, so the dialog has to delete itself on closing; each call of openAbout
    // makes a new one.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
