// The Linux program as it ships (its host window, the engine, the plugins and
// the product's data/app.so laid out beside this test) reading the real
// kernel with the default source: on a kernel without nl80211 the panel says
// that no wireless adapter was found, and shows no error. Read through the
// view's own widgets, in this process.

#include "host_project.h"
#include "view_host_window.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

class NativeSourceEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void withoutNl80211ThePanelSaysNoAdapter();
};

void NativeSourceEndToEnd::withoutNl80211ThePanelSaysNoAdapter()
{
    if (!QDir(QStringLiteral("/sys/module")).exists()) {
        QSKIP("no /sys/module to tell whether this kernel has nl80211");
    }
    if (QDir(QStringLiteral("/sys/module/cfg80211")).exists()) {
        QSKIP("this kernel has nl80211; what the panel shows depends on the radios");
    }
    QTemporaryDir settings;
    QVERIFY(settings.isValid());
    qputenv("QUORVEL_DATA_DIR", settings.path().toUtf8());
    qputenv("QUORVEL_LOCALE", "en");
    qunsetenv("KORVANE_WIFI_SOURCE");

    ViewHostWindow window(HostProject(L"data", {}));
    QVERIFY(window.open(QStringLiteral("korvane"), QPoint(10, 10), QSize(1280, 720)));

    QLabel* noAdapter = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (noAdapter = window.findChild<QLabel*>(QStringLiteral("statusNoAdapter"))) && noAdapter->isVisible(),
        30000);
    QCOMPARE(noAdapter->text(), QStringLiteral("No wireless adapter was found"));
    auto* error = window.findChild<QLabel*>(QStringLiteral("statusError"));
    QVERIFY(error != nullptr);
    QVERIFY2(!error->isVisible(), qPrintable(error->text()));
    auto* info = window.findChild<QLabel*>(QStringLiteral("infoText"));
    QVERIFY(info != nullptr);
    QVERIFY(info->text().contains(QStringLiteral("nl80211")));
}

QTEST_MAIN(NativeSourceEndToEnd)
#include "native_source_e2etest.moc"
