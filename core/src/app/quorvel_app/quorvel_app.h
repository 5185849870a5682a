#pragma once

#include "app/locale/quorvel_locale.h"
#include "state/provider_container.h"
#include "ui/theme/brightness.h"
#include "ui/theme/theme_data.h"
#include "ui/widgets/quorvel_theme_scope.h"

#include <QStringList>
#include <QTranslator>
#include <QVariantAnimation>

#include <functional>
#include <memory>
#include <optional>

// Builds the product's home content inside the root scope.
using QuorvelHomeBuilder = std::function<std::unique_ptr<QWidget>(ProviderContainer&)>;

// The root view: binds the application title, the light and dark themes, the
// theme mode and the interface language to the toolkit, around the home
// content. A change of theme fades from the old colours to the new ones; a
// change of language also switches the toolkit's own texts.
class QuorvelApp : public QuorvelThemeScope {
    Q_OBJECT

public:
    static constexpr int themeChangeMs = 200;

    QuorvelApp(ProviderContainer& container, const QuorvelHomeBuilder& home, QWidget* parent = nullptr);
    ~QuorvelApp() override;

    // The language codes handed to the toolkit, in the order of QuorvelLocale.
    static QStringList supportedLanguages();

    // Light or dark as the desktop is set, as far as this toolkit can tell:
    // the user's app setting on Windows, elsewhere whether the desktop's own
    // palette has light text on a dark window.
    static Brightness systemBrightness();

    // The brightness the theme mode selects now (the end of a fade).
    Brightness brightness() const;

    QWidget* home() const { return home_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void renderTitle();
    void renderTheme(bool animate);
    void renderLanguage();
    void applyTheme(const ThemeData& theme);

    ProviderContainer& container_;
    Subscription specSubscription_;
    Subscription localeSubscription_;
    Subscription themeSubscription_;

    QTranslator toolkitTexts_;
    QVariantAnimation themeChange_;
    // What is on screen, and the two ends of a change under way.
    std::optional<ThemeData> shown_;
    std::optional<ThemeData> changeFrom_;
    std::optional<ThemeData> changeTo_;
    QWidget* home_ = nullptr;
};
