// Whether an interface's radio is off, read from a folder laid out as sysfs
// lays out /sys/class/net: the interface's phy80211 link to its wireless
// device, and the device's rfkill entries.

#include "platform/nl80211/radio_block.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Switch {
    const char* soft;
    const char* hard;
};

// /sys/class/net/wlan0 -> devices/phy0 with the given rfkill entries.
class Sysfs {
public:
    explicit Sysfs(const std::vector<Switch>& switches)
    {
        const QString device = root_.filePath(QStringLiteral("devices/phy0"));
        QDir().mkpath(device);
        for (size_t i = 0; i < switches.size(); ++i) {
            const QString entry = device + QStringLiteral("/rfkill%1").arg(i + 3);
            QDir().mkpath(entry);
            write(entry + QStringLiteral("/soft"), switches[i].soft);
            write(entry + QStringLiteral("/hard"), switches[i].hard);
        }
        QDir().mkpath(net() + QStringLiteral("/wlan0"));
        QFile::link(QStringLiteral("../../../devices/phy0"), net() + QStringLiteral("/wlan0/phy80211"));
    }

    QString net() const { return root_.filePath(QStringLiteral("class/net")); }

private:
    static void write(const QString& path, const char* text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir root_;
};

} // namespace

TEST(RadioBlock, ReadsTheSwitchesOfTheInterfacesDevice)
{
    const struct {
        const char* name;
        std::vector<Switch> switches;
        bool blocked;
    } cases[] = {
        {"on", {{"0\n", "0\n"}}, false},
        {"blocked by software", {{"1\n", "0\n"}}, true},
        {"blocked by hardware", {{"0\n", "1\n"}}, true},
        {"both", {{"1\n", "1\n"}}, true},
        {"the second of two switches blocked", {{"0\n", "0\n"}, {"1\n", "0\n"}}, true},
        {"no switch", {}, false},
        {"an unreadable state", {{"", ""}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Sysfs sysfs(c.switches);
        EXPECT_EQ(radioBlocked("wlan0", sysfs.net()), c.blocked);
    }
}

TEST(RadioBlock, CountsAnUnknownInterfaceAsNotBlocked)
{
    const Sysfs sysfs(std::vector<Switch>{{"1\n", "0\n"}});
    EXPECT_FALSE(radioBlocked("wlan1", sysfs.net()));
    EXPECT_FALSE(radioBlocked("", sysfs.net()));
    // A name is never a way out of the folder.
    EXPECT_FALSE(radioBlocked("../net/wlan0", sysfs.net()));
    EXPECT_FALSE(radioBlocked("..", sysfs.net()));
}
