// Renders the whole window in light and dark, in English, Russian and
// Japanese, with a connected report whose signal changes, and saves each
// as a PNG under the build folder's "screenshots" for a person to look at.

#include "korvane_view_fixture.h"

#include "app/bootstrap/quorvel_provider_scope.h"
#include "app/quorvel_app/quorvel_app.h"
#include "ui/home_view/korvane_home.h"

#include <QDir>
#include <QImage>
#include <QTest>

#include <cmath>

class HomeScreenshots : public QObject {
    Q_OBJECT
private slots:
    void window_data();
    void window();
};

void HomeScreenshots::window_data()
{
    QTest::addColumn<QuorvelLocale>("locale");
    QTest::addColumn<QString>("themeMode");
    for (const QuorvelLocale locale : {QuorvelLocale::en, QuorvelLocale::ru, QuorvelLocale::ja}) {
        for (const char* mode : {"light", "dark"}) {
            const QString name = quorvelLocaleCode(locale) + QLatin1Char('-') + QLatin1String(mode);
            QTest::newRow(qPrintable(name)) << locale << QString::fromLatin1(mode);
        }
    }
}

void HomeScreenshots::window()
{
    QFETCH(QuorvelLocale, locale);
    QFETCH(QString, themeMode);

    auto source = std::make_shared<FakeWlanSource>();
    // A walk around the flat: the signal rises and falls.
    for (int i = 0; i < 60; ++i) {
        const int signal = 62 + static_cast<int>(std::lround(22 * std::sin(i / 6.0) + 6 * std::sin(i / 1.7)));
        source->reports.push_back(interfaceReport({.signal = signal}));
    }
    auto settings = std::make_shared<MemorySettingsService>(QStringLiteral("screenshots"));
    settings->setString(QStringLiteral("themeMode"), themeMode);

    QuorvelProviderScope root(viewOverrides(source, locale, settings), [](ProviderContainer& container) {
        return std::make_unique<QuorvelApp>(
            container, [](ProviderContainer& inner) { return std::make_unique<KorvaneHome>(inner); });
    });
    root.resize(1100, 760);
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));
    for (int i = 0; i < 58; ++i) {
        QVERIFY(pollOnce(root.container()));
    }
    QTest::qWait(50);

    const QString folder = qEnvironmentVariable("KORVANE_BINARY_DIR", QDir::currentPath()) + "/screenshots";
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + "/home-" + quorvelLocaleCode(locale) + "-" + themeMode + ".png";
    const QImage shot = root.grab().toImage();
    QVERIFY(shot.save(file));
    qInfo("saved %s", qPrintable(file));
}

QTEST_MAIN(HomeScreenshots)
#include "home_screenshots_qtest.moc"
