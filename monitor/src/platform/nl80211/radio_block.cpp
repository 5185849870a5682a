#include "platform/nl80211/radio_block.h"

#include <QDir>
#include <QFile>

namespace {

// One of the switch's states, "1" when blocked.
bool blockedIn(const QString& path)
{
    QFile state(path);
    return state.open(QIODevice::ReadOnly) && state.read(2).trimmed() == "1";
}

} // namespace

bool radioBlocked(const QByteArray& interfaceName, const QString& netClassFolder)
{
    // The kernel's names hold neither, but the folder is built from it.
    if (interfaceName.isEmpty() || interfaceName.contains('/') || interfaceName.startsWith('.')) {
        return false;
    }
    const QDir device(netClassFolder + u'/' + QString::fromUtf8(interfaceName) + QStringLiteral("/phy80211"));
    const QStringList switches
        = device.entryList({QStringLiteral("rfkill*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : switches) {
        const QString folder = device.filePath(entry);
        if (blockedIn(folder + QStringLiteral("/soft")) || blockedIn(folder + QStringLiteral("/hard"))) {
            return true;
        }
    }
    return false;
}
