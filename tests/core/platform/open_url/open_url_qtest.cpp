#include "platform/open_url/open_url.h"

#include "captured_standard_error.h"

#include <QDesktopServices>
#include <QObject>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

#include <stdexcept>

// Stands in for the desktop's handler of one scheme.
class RecordingHandler : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

class OpenUrlTest : public QObject {
    Q_OBJECT

private slots:
    void completesWhenTheHandlerTookTheAddress()
    {
        RecordingHandler handler;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &handler, "open");
        const QString address = QStringLiteral(
            "https://quorvel.example/de/feedback/?utm_source=korvane&utm_medium=footer&utm_campaign=v0.1.0");
        QFuture<void> done = openUrl(address);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QVERIFY(done.isFinished());
        done.waitForFinished();
        QCOMPARE(handler.opened, QList<QUrl>{QUrl(address)});
    }

    void failsQuotingTheAddressOnStandardErrorWhenNothingOpensIt()
    {
        // The offscreen platform opens nothing by itself. Nobody waits for
        // the completion, so the message must reach standard error, once, and
        // not the toolkit's warnings (on Windows those reach only a debugger).
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Could not open")));
        const QString address = QStringLiteral("https://quorvel.example/?utm_medium=about");
        QFuture<void> done;
        QString errorOutput;
        {
            CapturedStandardError captured;
            done = openUrl(address);
            errorOutput = captured.text();
        }
        QCOMPARE(
            errorOutput, QStringLiteral("Could not open \"https://quorvel.example/?utm_medium=about\".\n"));
        QVERIFY(done.isFinished());
        try {
            done.waitForFinished();
            QFAIL("opening succeeded");
        } catch (const std::runtime_error& error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                QStringLiteral("Could not open \"https://quorvel.example/?utm_medium=about\"."));
        }
    }
};

QTEST_MAIN(OpenUrlTest)
#include "open_url_qtest.moc"
