#pragma once

#include "app/locale/quorvel_locale.h"
#include "app/locale/quorvel_locale_sources.h"
#include "state/provider_container.h"

#include <QFuture>

// The current interface language. Chosen once at start from the environment,
// the stored preference, the installer and the system locale; changed later
// only by the user, whose choice is stored.
class QuorvelLocaleController : public Controller<QuorvelLocale> {
public:
    explicit QuorvelLocaleController(QuorvelLocaleSources sources = QuorvelLocaleSources::system());

    // Runs once, when the provider is first used: the stored preference, the
    // installer's language only when nothing is stored, the environment and
    // the system locale. A first start stores what it resolved.
    QuorvelLocale build() override;

    // The new language is in force before the write starts; the returned
    // completion is the write's. Choosing the current language again changes
    // nothing on screen but is still written.
    QFuture<void> set(QuorvelLocale locale);

private:
    QuorvelLocaleSources sources_;
};

extern const ControllerProvider<QuorvelLocaleController> quorvelLocaleProvider;
