// Starts a program and reports how long it took until its window showed
// content: the first moment the screen holds more than two colours (the
// virtual display's plain background and a window's plain fill are two).
// Run on a display with a plain black root window (Xvfb -br) and nothing else
// on it. The program keeps running; the probe prints its process id and the
// time in milliseconds, or exits with 1 after twenty seconds without content.
//
//   first_content_probe PROGRAM [ARGUMENTS...]

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>

#include <cstdio>
#include <optional>

namespace {

bool holdsMoreThanTwoColours(const QImage& shot)
{
    const QImage image = shot.convertToFormat(QImage::Format_RGB32);
    QRgb first = image.pixel(0, 0);
    std::optional<QRgb> second;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] == first || row[x] == second) {
                continue;
            }
            if (second) {
                return true;
            }
            second = row[x];
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fputs("usage: first_content_probe PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();

    QElapsedTimer clock;
    clock.start();
    qint64 pid = 0;
    if (!QProcess::startDetached(arguments.first(), arguments.mid(1), QString(), &pid)) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(arguments.first()));
        return 1;
    }
    while (clock.elapsed() < 20000) {
        if (holdsMoreThanTwoColours(screen->grabWindow(0).toImage())) {
            std::printf("%lld %lld\n", static_cast<long long>(pid), static_cast<long long>(clock.elapsed()));
            return 0;
        }
    }
    std::printf("%lld timeout\n", static_cast<long long>(pid));
    return 1;
}
