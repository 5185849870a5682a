// korvane-report: checks the interface reports that users send in.
//
//   korvane-report < report.txt   prints the parsed status as one JSON line
//   korvane-report --monitor      runs the monitor and prints its state after
//                                 the first reading, then each new state, on
//                                 a line of its own until Ctrl+C, with what
//                                 the panel shows for it in the language that
//                                 QUORVEL_LOCALE names (English without it);
//                                 it reads where the program does
//                                 (KORVANE_WIFI_SOURCE)

#include "app/locale/parse_locale_text.h"
#include "di/app_strings_provider.h"
#include "di/korvane_providers.h"
#include "logic/models/netsh_parser.h"
#include "state_json.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QTimer>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

#include <csignal>
#include <iostream>
#include <iterator>
#include <string>

namespace {

volatile std::sig_atomic_t interrupted = 0;

void noteInterrupt(int)
{
    interrupted = 1;
}

// Reports saved from a console come as UTF-8, or as UTF-16 with a byte order
// mark when PowerShell redirected them.
QString readReport(std::istream& in)
{
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const QByteArrayView data(bytes.data(), qsizetype(bytes.size()));
    QStringDecoder decoder(QStringConverter::encodingForData(data).value_or(QStringConverter::Utf8));
    return decoder.decode(data);
}

int checkReport()
{
#ifdef Q_OS_WIN
    // In text mode a byte 0x1A would end the input early, and a UTF-16
    // report holds one in letters such as U+011A.
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    std::cout << jsonLine(statusJson(parseNetshInterfaces(readReport(std::cin)))) << std::endl;
    return 0;
}

int monitor(QCoreApplication& app)
{
    std::signal(SIGINT, noteInterrupt);
    std::signal(SIGTERM, noteInterrupt);
    // A signal handler may only set a flag; the event loop looks at it.
    QTimer interruptCheck;
    QObject::connect(&interruptCheck, &QTimer::timeout, &app, [&app] {
        if (interrupted) {
            app.quit();
        }
    });
    interruptCheck.start(100);

    // A report sent in is checked in the words its sender saw; the stored
    // choice is the program's, not this tool's, and is not read.
    const AppStrings& strings
        = *appStringsFor(parseLocaleText(qEnvironmentVariable("QUORVEL_LOCALE")).value_or(QuorvelLocale::en));
    ProviderContainer container;
    bool printed = false;
    auto print = [&printed, &strings](const KorvaneState& state) {
        printed = true;
        // Ctrl+C also ends the report programs under way; what they leave
        // behind is no report.
        if (!interrupted) {
            std::cout << stateLine(state, strings) << std::endl;
        }
    };
    auto subscription = container.listen(korvaneProvider, print);
    auto& controller = container.controller(korvaneProvider);
    // A first reading equal to the initial state (not connected) publishes
    // nothing new, yet the user must see it.
    controller.start().then(&app, [&] {
        if (!printed) {
            print(controller.state());
        }
    });
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty()) {
        return checkReport();
    }
    if (arguments == QStringList{QStringLiteral("--monitor")}) {
        return monitor(app);
    }
    std::cerr << "usage: korvane-report < report.txt\n       korvane-report --monitor\n";
    return 2;
}
