/*
 * Brings the program up in two stages: a chain of plugin calls prepares the window, then the
 * settings are opened and the root widget is built and handed to the engine. The second stage
 * hangs on the future of the first, which finishes normally even when a plugin call fails, so such
 * a failure does not keep the widget from being built. Settings likewise fall back to memory when
 * their folder cannot be used.
 */
#include "app/bootstrap/quorvel_bootstrap.h"

#include "app/app_providers/app_providers.h"
#include "app/bootstrap/memory_settings_service.h"
#include "app/bootstrap/quorvel_provider_scope.h"
#include "services/settings/json_settings_service.h"
#include "settings_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFuture>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPromise>

#include <cstdio>
#include <exception>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The folder's name for messages.
QString displayName(const fs::path& folder)
{
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(QString::fromStdWString(folder.native()));
#else
    // Outside Windows a native path is bytes in the file system's encoding, which decodeName turns
    // into text.
    return QFile::decodeName(QByteArray::fromStdString(folder.native()));
#endif
}

struct WindowStep {
    QString method;
    QByteArray argumentsJson;
};

// One plugin call after the other, each waited for; the first failure ends
// the chain, and the chain itself always completes normally.
void runWindowSteps(const std::shared_ptr<QPromise<void>>& done, const QuorvelEngineBinding& engine,
    const std::shared_ptr<const std::vector<WindowStep>>& steps, std::size_t index)
{
    // With four steps, indexes 0 to 3 each make a call and index 4 finishes the promise.
    if (index == steps->size()) {
        done->finish();
        return;
    }
    QFuture<QByteArray> reply;
    try {
        const WindowStep& step = (*steps)[index];
        reply = engine.invokeMethod(
            QString::fromLatin1(QuorvelBootstrap::windowChannel), step.method, step.argumentsJson);
    } catch (...) {
        // There is no reply to attach handlers to here, so the promise is finished directly.
        // Dropped unfinished, it would cancel its future, and the continuation in run would be
        // skipped.
        done->finish();
        return;
    }
    QObject* context = QCoreApplication::instance();
    // The handlers hold copies of the shared pointers and the engine because this function returns
    // before a pending reply arrives. A failed or cancelled reply skips the first handler, so no
    // later step is sent.
    reply
        .then(context,
            [done, engine, steps, index](
                const QByteArray&) { runWindowSteps(done, engine, steps, index + 1); })
        .onFailed(context, [done] { done->finish(); })
        .onCanceled(context, [done] { done->finish(); });
}

QFuture<void> prepareWindow(const AppSpec& spec, const QuorvelEngineBinding& engine)
{
    // The options go out before "show", so size, position and title are requested before the
    // window is told to appear.
    auto steps = std::make_shared<const std::vector<WindowStep>>(std::vector<WindowStep>{
        {QStringLiteral("ensureInitialized"), QByteArrayLiteral("null")},
        {QStringLiteral("waitUntilReadyToShow"), QuorvelBootstrap::windowOptionsJson(spec)},
        {QStringLiteral("show"), QByteArrayLiteral("null")},
        {QStringLiteral("focus"), QByteArrayLiteral("null")},
    });
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    QFuture<void> finished = done->future();
    runWindowSteps(done, engine, steps, 0);
    return finished;
}

QJsonObject sizeJson(QSizeF size)
{
    // Sizes are sent as whole numbers: a width of 1100.5 becomes 1101.
    return QJsonObject{
        {QStringLiteral("width"), qRound(size.width())}, {QStringLiteral("height"), qRound(size.height())}};
}

} // namespace

QFuture<void> QuorvelBootstrap::run(
    AppSpec spec, QuorvelHomeBuilder home, std::vector<Override> extraOverrides, QuorvelEngineBinding engine)
{
    engine.ensureInitialized();
    QFuture<void> windowReady;
    try {
        windowReady = prepareWindow(spec, engine);
    } catch (...) {
        // A ready future lets the continuation below run even if preparing the window threw.
        windowReady = QtFuture::makeReadyFuture();
    }
    // The captures own their values, as run may return before this executes. An exception thrown
    // inside ends up in the returned future.
    return windowReady.then(QCoreApplication::instance(),
        [spec = std::move(spec), home = std::move(home), extraOverrides = std::move(extraOverrides),
            engine = std::move(engine)] {
            auto settings = openSettings(settingsDirectory(spec.id));
            auto* root = new QuorvelProviderScope(
                overrides(spec, std::move(settings), extraOverrides), [home](ProviderContainer& container) {
                    return std::make_unique<QuorvelApp>(container, home);
                });
            engine.setRootWidget(root);
        });
}

fs::path QuorvelBootstrap::settingsDirectory(const QString& id)
{
    // Going through UTF-16 leaves the conversion to the platform's path encoding to fs::path.
    return quorvelSettingsFolder(fs::path(id.toStdU16String()));
}

std::vector<Override> QuorvelBootstrap::overrides(
    const AppSpec& spec, std::shared_ptr<SettingsService> settings, std::vector<Override> extraOverrides)
{
    std::vector<Override> all;
    // The two overrides set here come first, then the extra ones in their given order: three
    // extras make a list of five.
    all.reserve(2 + extraOverrides.size());
    all.push_back(appSpecProvider.overrideWithValue(spec));
    all.push_back(settingsServiceProvider.overrideWithValue(std::move(settings)));
    for (auto& extra : extraOverrides) {
        all.push_back(std::move(extra));
    }
    return all;
}

std::shared_ptr<SettingsService> QuorvelBootstrap::openSettings(const fs::path& folder)
{
    // Covers both creating the folder and constructing the service; either failing with a
    // std::exception leads to the in-memory service.
    try {
        makeQuorvelSettingsFolder(folder);
        return std::make_shared<JsonSettingsService>(folder);
    } catch (const std::exception& failure) {
        const QString reason = QStringLiteral(
            "Cannot use the settings folder \"%1\": %2. Settings are kept for this run only.")
                                   .arg(displayName(folder), QString::fromLocal8Bit(failure.what()));
        std::fprintf(stderr, "%s\n", qUtf8Printable(reason));
        return std::make_shared<MemorySettingsService>(reason);
    }
}

QByteArray QuorvelBootstrap::windowOptionsJson(const AppSpec& spec)
{
    const QJsonObject options{
        {QStringLiteral("size"), sizeJson(spec.windowSize)},
        {QStringLiteral("center"), true},
        {QStringLiteral("minimumSize"), sizeJson(spec.minWindowSize)},
        // ARGB: fully transparent.
        {QStringLiteral("backgroundColor"), 0},
        {QStringLiteral("skipTaskbar"), false},
        {QStringLiteral("title"), spec.name},
        {QStringLiteral("titleBarStyle"), QStringLiteral("normal")},
    };
    return QJsonDocument(options).toJson(QJsonDocument::Compact);
}
