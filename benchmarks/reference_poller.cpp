// The reference for CPU per poll: a bare toolkit window that runs the report
// program (netsh wlan show interfaces, found on PATH) once a second with
// QProcess and reads its output.

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Korvane"));
    window.setAlignment(Qt::AlignCenter);
    window.resize(1100, 760);
    window.show();

    auto poll = [&window] {
        auto* report = new QProcess(&window);
        QObject::connect(report, &QProcess::finished, report, [report] {
            report->readAllStandardOutput();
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
