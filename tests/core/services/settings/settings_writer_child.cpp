// Writes the settings over and over, one write after the other, and prints
// the number of each write once it has completed, until it is killed. Takes
// the settings folder; continues the numbering found there.

#include "settings_writer_child.h"
#include "services/settings/json_settings_service.h"

#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: settings_writer_child FOLDER\n");
        return 2;
    }
    JsonSettingsService settings(QString::fromLocal8Bit(argv[1]));
    const QString stored = settings.getString(QStringLiteral("counter")).value_or(QStringLiteral("0:"));
    const qint64 first = stored.section(u':', 0, 0).toLongLong() + 1;

    // Bounded, in case the test that should kill it has gone.
    QElapsedTimer running;
    running.start();
    for (qint64 n = first; running.elapsed() < 30000; ++n) {
        settings.setString(QStringLiteral("counter"), childCounterValue(n)).waitForFinished();
        std::printf("%lld\n", static_cast<long long>(n));
        std::fflush(stdout);
    }
    return 0;
}
