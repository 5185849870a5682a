#pragma once

#include "app/locale/quorvel_locale.h"
#include "state/provider_container.h"

#include <QWidget>

#include <memory>

class FooterBar;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QuorvelElidedLabel;
class QuorvelIconButton;

// The maker's frame around a product's home content: a title bar with the
// logo, name and version, the theme button, the language menu and the
// overflow menu with About; below the content, the feedback footer.
class QuorvelShell : public QWidget {
    Q_OBJECT

public:
    QuorvelShell(ProviderContainer& container, std::unique_ptr<QWidget> child, QWidget* parent = nullptr);

    // Opens the about dialog over the frame, without waiting for it.
    void openAbout();

private:
    void render();
    // Makes the language menu's entries, the first time it opens.
    void fillLanguageMenu();
    void checkLanguage(QuorvelLocale locale);
    void pickOverflowEntry(const QString& value);

    ProviderContainer& container_;
    Subscription specSubscription_;
    Subscription themeSubscription_;
    Subscription localeSubscription_;
    Subscription stringsSubscription_;

    QuorvelElidedLabel* name_;
    QLabel* version_;
    QuorvelIconButton* themeButton_;
    QuorvelIconButton* languageButton_;
    QMenu* languageMenu_;
    QActionGroup* languages_ = nullptr;
    QuorvelIconButton* overflowButton_;
    QAction* aboutAction_;
    FooterBar* footer_;
};
