// Writes the settings over and over, one write after the other, and prints
// the number of each write once it has completed, until it is killed. Takes
// the settings folder, and a label that marks its writes where several
// writers share the folder; continues the numbering found there.

#include "settings_writer_child.h"
#include "services/settings/json_settings_service.h"

#include <QElapsedTimer>

#include <cstdio>
#include <exception>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: settings_writer_child FOLDER [LABEL]\n");
        return 2;
    }
    const QString label = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    JsonSettingsService settings{std::filesystem::path(argv[1])};
    const QString stored = settings.getString(QStringLiteral("counter")).value_or(QStringLiteral("0:"));
    const qint64 first = stored.section(u':', 0, 0).toLongLong() + 1;

    // Bounded, in case the test that should kill it has gone.
    QElapsedTimer running;
    running.start();
    for (qint64 n = first; running.elapsed() < 30000; ++n) {
        try {
            settings.setString(QStringLiteral("counter"), childCounterValue(n, label)).waitForFinished();
        } catch (const std::exception&) {
            // Reported on the error output already; only completed writes
            // are counted.
            continue;
        }
        std::printf("%lld\n", static_cast<long long>(n));
        std::fflush(stdout);
    }
    return 0;
}
