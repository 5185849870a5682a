// The application library's entry: the engine calls it once, on the UI
// thread, and the frame library takes it from there.

#include "app/bootstrap/quorvel_bootstrap.h"
#include "app/bootstrap/quorvel_engine_app_binding.h"
#include "branding/quorvel_site.h"
#include "ui/home_view/korvane_home.h"

extern "C" QUORVEL_APP_ENTRY_API int QuorvelAppMain(int, const char* const*)
{
    const AppSpec spec{
        .id = QStringLiteral("korvane"),
        .name = QStringLiteral("Korvane"),
        .version = QStringLiteral("0.1.0"),
        .company = QStringLiteral("Quorvel"),
        .url = QString::fromLatin1(quorvelSiteUrl),
        .windowSize = QSizeF(1100, 760),
        .minWindowSize = QSizeF(680, 480),
    };
    // The start-up continues on the event loop; the entry has started it.
    QuorvelBootstrap::run(
        spec, [](ProviderContainer& container) { return std::make_unique<KorvaneHome>(container); }, {},
        quorvelEngineAppBinding());
    return 0;
}
