// Start-up: the settings folder, the order of the overrides, the window
// preparation and what happens when it or the settings folder fails.

#include "../shell/quorvel_test_scope.h"

#include "app/app_providers/app_providers.h"
#include "app/bootstrap/quorvel_bootstrap.h"
#include "app/bootstrap/quorvel_provider_scope.h"
#include "app/locale/quorvel_locale_controller.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <thread>

#include <unistd.h>

namespace {

// settingsDirectory() pairs these names by index with its data columns, so both orders must stay
// the same.
const char* const environmentNames[] = {"QUORVEL_DATA_DIR", "APPDATA", "XDG_CONFIG_HOME", "HOME"};

// An engine that records what start-up asks of it; it can fail one window
// method, by a failed reply or by throwing.
struct FakeEngine {
    QStringList calls;
    // The raw argument of waitUntilReadyToShow, kept so that a test can parse it as JSON.
    QByteArray options;
    // Compared with the method name alone, without the channel. The engine's own ensureInitialized
    // has no failure path, so "ensureInitialized" here fails the window_manager call.
    QString failingMethod;
    bool throwInstead = false;
    // Owns the widget that start-up hands over, so the root is destroyed together with the fake.
    std::unique_ptr<QWidget> root;

    // The callbacks capture this, so the fake must stay where it is and outlive every use of the
    // binding.
    QuorvelEngineBinding binding()
    {
        return QuorvelEngineBinding{
            .ensureInitialized = [this] { calls << "ensureInitialized"; },
            .invokeMethod =
                [this](const QString& channel, const QString& method, const QByteArray& arguments) {
                    // Recorded before any failure is raised, so the failing call is in the list
                    // too.
                    calls << channel + "." + method;
                    if (method == "waitUntilReadyToShow") {
                        options = arguments;
                    }
                    if (method == failingMethod) {
                        if (throwInstead) {
                            throw std::runtime_error("no such plugin");
                        }
                        // Here the call itself succeeds and the error travels in the returned
                        // future, unlike the throw above, which leaves the call directly.
                        return QtFuture::makeExceptionalFuture<QByteArray>(
                            std::make_exception_ptr(std::runtime_error("rejected")));
                    }
                    return QtFuture::makeReadyFuture(QByteArray("null"));
                },
            .setRootWidget =
                [this](QWidget* handed) {
                    calls << "setRootWidget";
                    root.reset(handed);
                },
        };
    }
};

QuorvelHomeBuilder plainHome()
{
    return [](ProviderContainer&) { return std::make_unique<QWidget>(); };
}

} // namespace

// Qt Test runs the private slots as test functions, with init() before and cleanup() after each of
// them, and once per row where a slot with the _data suffix supplies rows. The environment is
// shared by the whole process, so each test may change it freely as long as cleanup() can put it
// back.
class QuorvelBootstrapTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void settingsDirectory_data();
    void settingsDirectory();
    void dataDirIsTakenByteForByte();
    void overridesPutTheStartUpProductsFirst();
    void runPreparesTheWindowThenHandsOverTheRoot();
    void windowFailuresAreSkipped_data();
    void windowFailuresAreSkipped();
    void unusableSettingsFolderKeepsChoicesForTheRun();
    void settingsFileStillBeingWrittenIsNeverWrittenOver();
    void settingsFileFinishedWhileStartingIsRead();

private:
    // An empty optional means that the variable was not set, which is different from being set to
    // an empty value.
    QHash<QByteArray, std::optional<QByteArray>> savedEnvironment_;
    // Made once for the test object, so files that one test function writes are still there for
    // the next. The two tests that prepare a settings file of their own use a separate folder for
    // that reason.
    QTemporaryDir data_;
};

void QuorvelBootstrapTest::init()
{
    for (const char* name : environmentNames) {
        // Taken anew before each test; cleanup() has restored the variables by then, so these are
        // again the values of the test run.
        savedEnvironment_[name]
            = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }
    // Keeps start-up away from the real settings of whoever runs the tests. Tests that need
    // another folder set the variable again.
    qputenv("QUORVEL_DATA_DIR", data_.path().toUtf8());
}

void QuorvelBootstrapTest::cleanup()
{
    for (auto it = savedEnvironment_.cbegin(); it != savedEnvironment_.cend(); ++it) {
        if (it.value()) {
            // Variables that were set get their old bytes back. Those that were not must be unset,
            // as putting an empty value would leave them defined.
            qputenv(it.key().constData(), *it.value());
        } else {
            qunsetenv(it.key().constData());
        }
    }
}

void QuorvelBootstrapTest::settingsDirectory_data()
{
    // Each variable: absent (null), or the value (which may be empty).
    QTest::addColumn<QString>("dataDir");
    QTest::addColumn<QString>("appData");
    QTest::addColumn<QString>("xdgConfig");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("expected");
    // Default-constructed and therefore null, which settingsDirectory() takes as the sign to unset
    // the variable.
    const QString absent;
    const QString empty = "";
    const QString temp = QDir::tempPath();
    // QUORVEL_DATA_DIR wins although APPDATA is set as well, and the result lacks the Quorvel
    // level that the rows for the other variables have.
    QTest::newRow("data dir, no maker level") << "/d"
                                              << "/a" << absent << "/h"
                                              << "/d/korvane";
    QTest::newRow("data dir with a trailing separator") << "/d/" << absent << absent << "/h"
                                                        << "/d/korvane";
    // The blanks belong to the folder name: " /d " joined with "korvane" gives " /d /korvane".
    QTest::newRow("data dir is not trimmed") << " /d " << absent << absent << "/h"
                                             << " /d /korvane";
    QTest::newRow("empty data dir counts as absent") << empty << "/a" << absent << "/h"
                                                     << "/a/Quorvel/korvane";
    // With APPDATA, XDG_CONFIG_HOME and HOME all set, APPDATA decides.
    QTest::newRow("appdata") << absent << "/a"
                             << "/x"
                             << "/h"
                             << "/a/Quorvel/korvane";
    QTest::newRow("empty appdata counts as absent") << absent << empty << "/x"
                                                    << "/h"
                                                    << "/x/Quorvel/korvane";
    QTest::newRow("config home") << absent << absent << "/x"
                                 << "/h"
                                 << "/x/Quorvel/korvane";
    // "x" does not start at the root, so the lookup moves on to HOME and puts .config below it.
    QTest::newRow("relative config home is ignored") << absent << absent << "x"
                                                     << "/h"
                                                     << "/h/.config/Quorvel/korvane";
    QTest::newRow("home") << absent << absent << absent << "/h"
                          << "/h/.config/Quorvel/korvane";
    // A folder of the user's own there: anyone may make names in it.
    QTest::newRow("nothing: the user's own folder in the temporary folder")
        << absent << absent << absent << absent
        << temp + "/Quorvel-" + QString::number(::geteuid()) + "/korvane";
}

// Applies one row to the process environment and asks for the folder of "korvane". No folder is
// created for this; only the path is compared.
void QuorvelBootstrapTest::settingsDirectory()
{
    QFETCH(QString, dataDir);
    QFETCH(QString, appData);
    QFETCH(QString, xdgConfig);
    QFETCH(QString, home);
    QFETCH(QString, expected);
    // Same order as environmentNames, since the loop below uses one index for both.
    const QString values[] = {dataDir, appData, xdgConfig, home};
    for (std::size_t i = 0; i < std::size(environmentNames); ++i) {
        if (values[i].isNull()) {
            // Needed because init() has set QUORVEL_DATA_DIR, and the machine usually defines
            // HOME; left in place, they would decide rows that mean them to be absent.
            qunsetenv(environmentNames[i]);
        } else {
            qputenv(environmentNames[i], values[i].toUtf8());
        }
    }
    QCOMPARE(QString::fromStdString(QuorvelBootstrap::settingsDirectory("korvane").string()), expected);
}

void QuorvelBootstrapTest::dataDirIsTakenByteForByte()
{
    // Not UTF-8: decoded as text, the byte would become a replacement
    // character, and the settings would go to another folder.
    const QByteArray dataDir = QFile::encodeName(data_.path()) + "/caf\xE9";
    qputenv("QUORVEL_DATA_DIR", dataDir);
    const std::filesystem::path folder = QuorvelBootstrap::settingsDirectory("korvane");
    // Compares the path's own bytes, so a conversion to text and back on the way would show up as
    // a difference.
    QCOMPARE(QByteArray::fromStdString(folder.native()), dataDir + "/korvane");

    auto settings = QuorvelBootstrap::openSettings(folder);
    // Waiting for the future puts the file on disk before the next check looks for it.
    settings->setString("themeMode", "dark").waitForFinished();
    QVERIFY(std::filesystem::is_regular_file(
        std::filesystem::path((dataDir + "/korvane/settings.json").toStdString())));
    // The temporary folder cannot name it to remove it.
    settings.reset();
    std::filesystem::remove_all(dataDir.toStdString());
}

void QuorvelBootstrapTest::overridesPutTheStartUpProductsFirst()
{
    // Both containers below share this store, and the first one is destroyed before the second is
    // built.
    auto settings = QuorvelBootstrap::openSettings(data_.path().toStdString());
    {
        ProviderContainer container(QuorvelBootstrap::overrides(quorvelTestSpec(), settings, {}));
        QCOMPARE(container.overriddenNames(),
            (std::vector<std::string>{appSpecProvider.name(), settingsServiceProvider.name()}));
        QCOMPARE(container.read(appSpecProvider), quorvelTestSpec());
        QCOMPARE(container.read(settingsServiceProvider), settings);
    }
    // Its own value is 1 and the override says 2, so reading 2 proves that the caller's override
    // took effect and was not just listed.
    const Provider<int> extra("extraProvider", [](Ref&) { return 1; });
    ProviderContainer container(
        QuorvelBootstrap::overrides(quorvelTestSpec(), settings, {extra.overrideWithValue(2)}));
    // The caller's overrides follow the two start-up products, whose places stay fixed.
    QCOMPARE(container.overriddenNames(),
        (std::vector<std::string>{appSpecProvider.name(), settingsServiceProvider.name(), "extraProvider"}));
    QCOMPARE(container.read(extra), 2);
}

// Follows a complete start with an engine that accepts everything: first the order of the calls,
// then the window options, then the root widget and its container, and last the settings file.
void QuorvelBootstrapTest::runPreparesTheWindowThenHandsOverTheRoot()
{
    FakeEngine engine;
    QFuture<void> started = QuorvelBootstrap::run(quorvelTestSpec(), plainHome(), {}, engine.binding());
    // qWaitFor keeps processing events while it waits, so steps that depend on the event loop can
    // run; after 5 seconds the test fails instead of hanging.
    QVERIFY(QTest::qWaitFor([&] { return started.isFinished(); }, 5000));
    // The whole list is compared, so an extra, missing or reordered call fails. The root comes
    // after the last window call.
    QCOMPARE(engine.calls,
        (QStringList{"ensureInitialized", "window_manager.ensureInitialized",
            "window_manager.waitUntilReadyToShow", "window_manager.show", "window_manager.focus",
            "setRootWidget"}));

    const QJsonObject options = QJsonDocument::fromJson(engine.options).object();
    QCOMPARE(options["size"].toObject(), (QJsonObject{{"width", 1100}, {"height", 760}}));
    QCOMPARE(options["minimumSize"].toObject(), (QJsonObject{{"width", 680}, {"height", 480}}));
    QCOMPARE(options["center"].toBool(), true);
    // The fallback of -1 makes a missing or non-numeric entry fail; with the usual fallback of 0
    // it would pass unnoticed.
    QCOMPARE(options["backgroundColor"].toInteger(-1), 0);
    // The fallback is true for the same reason: only an entry that is really there and false
    // passes.
    QCOMPARE(options["skipTaskbar"].toBool(true), false);
    QCOMPARE(options["title"].toString(), QStringLiteral("Korvane"));
    QCOMPARE(options["titleBarStyle"].toString(), QStringLiteral("normal"));

    // The home widget is not handed over bare: the root must be the scope that owns the container,
    // or the cast gives null.
    auto* scope = dynamic_cast<QuorvelProviderScope*>(engine.root.get());
    QVERIFY(scope);
    QCOMPARE(scope->windowTitle(), QStringLiteral("Korvane"));
    QCOMPARE(scope->container().overriddenNames(),
        (std::vector<std::string>{appSpecProvider.name(), settingsServiceProvider.name()}));
    // The store lives in the settings folder; the first start stores the
    // language it chose.
    QTRY_VERIFY(QFile::exists(data_.filePath("korvane/settings.json")));
}

// Each row lists the window calls up to and including the failing one; the calls after it must not
// happen.
void QuorvelBootstrapTest::windowFailuresAreSkipped_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<bool>("throws");
    QTest::addColumn<QStringList>("windowCalls");
    const QString wm = "window_manager.";
    // The throwing row stands for an error raised by the call itself; the other two fail through
    // the returned future.
    QTest::newRow("plugin missing") << "ensureInitialized" << true << QStringList{wm + "ensureInitialized"};
    QTest::newRow("options rejected") << "waitUntilReadyToShow" << false
                                      << QStringList{wm + "ensureInitialized", wm + "waitUntilReadyToShow"};
    QTest::newRow("show fails") << "show" << false
                                << QStringList{
                                       wm + "ensureInitialized", wm + "waitUntilReadyToShow", wm + "show"};
}

void QuorvelBootstrapTest::windowFailuresAreSkipped()
{
    QFETCH(QString, failing);
    QFETCH(bool, throws);
    QFETCH(QStringList, windowCalls);
    FakeEngine engine;
    engine.failingMethod = failing;
    engine.throwInstead = throws;
    QFuture<void> started = QuorvelBootstrap::run(quorvelTestSpec(), plainHome(), {}, engine.binding());
    QVERIFY(QTest::qWaitFor([&] { return started.isFinished(); }, 5000));
    // The future is already finished, so this does not wait. It rethrows an error stored in the
    // future, so a start-up that reported the window failure would fail here.
    started.waitForFinished();
    // For "show" this expects the engine's ensureInitialized, three window calls and
    // setRootWidget, with no focus in between: the remaining window steps are dropped, but the
    // root still arrives.
    QCOMPARE(engine.calls, QStringList{"ensureInitialized"} + windowCalls + QStringList{"setRootWidget"});
    QVERIFY(dynamic_cast<QuorvelProviderScope*>(engine.root.get()));
}

// The store must open even though it has nowhere to write. A choice is then readable for as long
// as the store lives, while the caller still learns that it was not saved.
void QuorvelBootstrapTest::unusableSettingsFolderKeepsChoicesForTheRun()
{
    // A folder that cannot be made: its parent is a file.
    QFile blocker(data_.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString folder = data_.filePath("blocker/korvane");

    auto settings = QuorvelBootstrap::openSettings(folder.toStdString());
    QVERIFY(settings);
    QCOMPARE(settings->getString("themeMode"), std::nullopt);
    QFuture<void> write = settings->setString("themeMode", "dark");
    // Read before the write is waited for: the new value is in force whatever becomes of the file.
    QCOMPARE(settings->getString("themeMode"), std::optional<QString>("dark"));
    // waitForFinished() rethrows the exception held by the future, which is how the failed write
    // reaches the caller.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, write.waitForFinished());
}

void QuorvelBootstrapTest::settingsFileStillBeingWrittenIsNeverWrittenOver()
{
    // Another program rewriting it in place (a copy, a sync client) has got
    // this far when the program starts, and stays so longer than start-up
    // tries again.
    const QTemporaryDir data;
    // Replaces the folder set by init(), so that no settings file from another test is found here.
    qputenv("QUORVEL_DATA_DIR", data.path().toUtf8());
    QVERIFY(QDir().mkpath(data.filePath("korvane")));
    // Breaks off inside the second key, so the text is not valid JSON although the locale entry
    // before it is complete.
    const QByteArray partial = "{\n  \"locale\": \"de\",\n  \"themeMo";
    QFile file(data.filePath("korvane/settings.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(partial);
    file.close();

    FakeEngine engine;
    QFuture<void> started = QuorvelBootstrap::run(quorvelTestSpec(), plainHome(), {}, engine.binding());
    // Twice the limit of the tests above, which leaves room for the repeated attempts to read the
    // file.
    QVERIFY(QTest::qWaitFor([&] { return started.isFinished(); }, 10000));
    // A first start stores the language it chose: never over this file, nor
    // by setting it aside. Such a write takes milliseconds. The lock file may
    // stand beside it.
    QTest::qWait(1000);
    // Lists every plain file in the folder, so a copy set aside under another name would show up
    // as a second entry.
    QStringList files = QDir(data.filePath("korvane")).entryList(QDir::Files | QDir::NoDotAndDotDot);
    files.removeAll(QStringLiteral("settings.json.lock"));
    QCOMPARE(files, QStringList{"settings.json"});
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared byte for byte: even a rewrite that kept the same entries would fail.
    QCOMPARE(file.readAll(), partial);
}

void QuorvelBootstrapTest::settingsFileFinishedWhileStartingIsRead()
{
    const QTemporaryDir data;
    qputenv("QUORVEL_DATA_DIR", data.path().toUtf8());
    QVERIFY(QDir().mkpath(data.filePath("korvane")));
    const std::filesystem::path file = data.filePath("korvane/settings.json").toStdString();
    std::ofstream(file, std::ios::binary) << "{\n  \"locale\": \"de\",\n  \"themeMo";
    // Finished while the program starts.
    std::thread writer([&file] {
        // The incomplete text stands for about 300 ms, then the complete one replaces it in place.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::ofstream(file, std::ios::binary) << "{\n  \"locale\": \"de\",\n  \"themeMode\": \"dark\"\n}";
    });
    FakeEngine engine;
    QFuture<void> started = QuorvelBootstrap::run(quorvelTestSpec(), plainHome(), {}, engine.binding());
    QVERIFY(QTest::qWaitFor([&] { return started.isFinished(); }, 10000));
    writer.join();
    auto* scope = dynamic_cast<QuorvelProviderScope*>(engine.root.get());
    QVERIFY(scope);
    // "de" is the language in the finished file, so start-up must have gone back to it after
    // meeting the incomplete text.
    QCOMPARE(scope->container().read(quorvelLocaleProvider), QuorvelLocale::de);
}

// The Q_OBJECT class is defined in this .cpp file, so the moc output has to be included below for
// its slots to be known.
QTEST_MAIN(QuorvelBootstrapTest)
#include "quorvel_bootstrap_qtest.moc"
