// A reading's label keeps each text's measure; it must measure exactly as a
// plain label would, including after whatever changes the measure.

#include "ui/home_view/reading_label.h"

#include <QFont>
#include <QTest>

#include <functional>

using Change = std::function<void(QLabel&)>;
// Lets QVariant hold the function type, which is how a data row's change reaches the test through
// QFETCH.
Q_DECLARE_METATYPE(Change)

class ReadingLabelTest : public QObject {
    Q_OBJECT
private slots:
    void measuresReturningTextsAsAPlainLabel();
    void measuresAnewAfterAChange_data();
    void measuresAnewAfterAChange();
};

namespace {

// A failed QCOMPARE returns from this helper alone: the test is marked as failed, but its caller
// runs on.
void compareMeasures(const QLabel& reading, const QLabel& plain)
{
    QCOMPARE(reading.text(), plain.text());
    QCOMPARE(reading.sizeHint(), plain.sizeHint());
    QCOMPARE(reading.minimumSizeHint(), plain.minimumSizeHint());
}

} // namespace

void ReadingLabelTest::measuresReturningTextsAsAPlainLabel()
{
    ReadingLabel reading;
    QLabel plain;
    plain.setTextFormat(Qt::PlainText);
    // "35%" and "100%" come back after other texts, so a kept measure has to be matched to its own
    // text.
    for (const char* text : {"35%", "100%", "7%", "35%", "100%"}) {
        reading.setText(QString::fromLatin1(text));
        plain.setText(QString::fromLatin1(text));
        compareMeasures(reading, plain);
    }
}

void ReadingLabelTest::measuresAnewAfterAChange_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("font") << Change([](QLabel& label) {
        QFont font = label.font();
        font.setPixelSize(48);
        label.setFont(font);
    });
    QTest::newRow("style sheet") << Change([](QLabel& label) {
        label.setStyleSheet(QStringLiteral("font-size: 40px; font-weight: 800; padding: 6px;"));
    });
    // Text and font stay as they were; the margins alone add 20 to the width and 6 to the height.
    QTest::newRow("contents margins")
        << Change([](QLabel& label) { label.setContentsMargins(10, 3, 10, 3); });
}

void ReadingLabelTest::measuresAnewAfterAChange()
{
    QFETCH(Change, change);
    ReadingLabel reading;
    QLabel plain;
    plain.setTextFormat(Qt::PlainText);
    for (QLabel* label : {static_cast<QLabel*>(&reading), &plain}) {
        label->setText(QStringLiteral("Excellent"));
    }
    // Measuring here first gives the label a measure from before the change, which it must not
    // return afterwards.
    compareMeasures(reading, plain);
    const QSize before = plain.sizeHint();

    change(reading);
    change(plain);
    // Without a visible effect on the plain label, a stale measure would pass the comparison below
    // unnoticed.
    QVERIFY(plain.sizeHint() != before);
    compareMeasures(reading, plain);
}

QTEST_MAIN(ReadingLabelTest)
#include "reading_label_qtest.moc"
