// The reference for CPU per poll: a bare toolkit window that runs the report
// program (netsh wlan show interfaces, found on PATH) once a second with
// QProcess and reads its output.
//
// With --show it also puts the report's signal line in its window, so that
// the window repaints with each reading: the least any program that shows a
// new reading each second does on top of the bare poll.

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const bool show = QApplication::arguments().contains(QStringLiteral("--show"));
    QLabel window(QStringLiteral("Korvane"));
    window.setAlignment(Qt::AlignCenter);
    window.resize(1100, 760);
    // A small line of its own, so that a reading repaints only that line.
    QLabel reading(&window);
    reading.setGeometry(450, 420, 200, 24);
    window.show();

    auto poll = [&window, &reading, show] {
        auto* report = new QProcess(&window);
        QObject::connect(report, &QProcess::finished, report, [&reading, show, report] {
            const QString text = QString::fromUtf8(report->readAllStandardOutput());
            if (show) {
                static const QRegularExpression signalLine(QStringLiteral("^\\s*Signal\\s*:.*$"),
                    QRegularExpression::MultilineOption);
                reading.setText(signalLine.match(text).captured().trimmed());
            }
            report->deleteLater();
        });
        report->start(QStringLiteral("netsh"), {"wlan", "show", "interfaces"});
    };
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &window, poll);
    timer.start(1000);
    poll();
    return QApplication::exec();
}
