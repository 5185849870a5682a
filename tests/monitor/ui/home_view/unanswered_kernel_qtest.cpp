// The whole window over the native source whose kernel never answers (a
// driver that keeps its lock): the window goes on handling its events, and
// within the answer time limit the panel shows the failure.

#include "korvane_view_fixture.h"

#include "../../platform/nl80211/fake_nl80211_kernel.h"
#include "app/bootstrap/quorvel_provider_scope.h"
#include "platform/nl80211/nl80211_status_source.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

class UnansweredKernelTest : public QObject {
    Q_OBJECT
private slots:
    void theWindowStaysResponsiveAndShowsTheFailure();
};

void UnansweredKernelTest::theWindowStaysResponsiveAndShowsTheFailure()
{
    auto kernel = std::make_shared<FakeNl80211Kernel>();
    kernel->setInterfaces({interfaceReply(3)});
    kernel->holdDumps();
    const auto releaseAtEnd = qScopeGuard([&] { kernel->release(); });
    QuorvelProviderScope root(viewOverrides(std::make_shared<FakeWlanSource>(), QuorvelLocale::en, nullptr,
                                  std::make_shared<Nl80211StatusSource>(kernel->opener())),
        frameAroundHome);
    root.resize(1100, 760);

    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));

    // The longest the window's thread went without handling its events,
    // from the first poll on.
    QElapsedTimer sinceTick;
    qint64 longestGapMs = 0;
    QTimer tick;
    QObject::connect(
        &tick, &QTimer::timeout, [&] { longestGapMs = std::max(longestGapMs, sinceTick.restart()); });
    sinceTick.start();
    tick.start(10);
    auto* error = root.findChild<QLabel*>(QStringLiteral("statusError"));
    QVERIFY(error != nullptr);
    // The limit, and a margin for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(error->isVisible(), 3500);
    QCOMPARE(error->text(),
        QStringLiteral("Could not read the Wi-Fi status: the Wi-Fi driver did not respond in time."));
    // Polls go on while the reading is held, each failing at once.
    QTest::qWait(1500);
    QVERIFY(error->isVisible());
    QVERIFY2(
        longestGapMs < 1000, qPrintable(QStringLiteral("the window was held for %1 ms").arg(longestGapMs)));
}

QTEST_MAIN(UnansweredKernelTest)
#include "unanswered_kernel_qtest.moc"
