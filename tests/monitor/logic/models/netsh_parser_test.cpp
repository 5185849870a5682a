/*
 * Checks parseNetshInterfaces, which turns the text of a netsh report into a WifiStatus, against
 * whole reports read from files and short ones written out here. Tables pair a report with the
 * status it must give; the Status builder states the expected fields and leaves the rest absent.
 * The whole reports cover display languages and kinds of adapter, while the short ones pin single
 * rules: which line wins, what counts as a number or a space, and which names must not be mistaken
 * for the system's messages.
 */
#include "logic/models/netsh_parser.h"

#include "monitor_printing.h"

#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Builds an expected status field by field; the rest stays absent.
struct Status {
    WifiStatus value;

    // Has to be named in a chain: ssid() does not set it, since an empty SSID is expected with
    // connected false.
    Status& connected()
    {
        value.connected = true;
        return *this;
    }
    Status& ssid(const QString& text)
    {
        value.ssid = text;
        return *this;
    }
    Status& bssid(const QString& text)
    {
        value.bssid = text;
        return *this;
    }
    Status& signal(qint64 percent)
    {
        value.signal = percent;
        return *this;
    }
    Status& rssiDbm(int dbm)
    {
        value.rssiDbm = dbm;
        return *this;
    }
    Status& rxMbps(double rate)
    {
        value.rxMbps = rate;
        return *this;
    }
    Status& txMbps(double rate)
    {
        value.txMbps = rate;
        return *this;
    }
    // Lets a chain stand wherever a WifiStatus is expected, as in the tables, without a closing
    // call.
    operator WifiStatus() const { return value; }
};

struct Case {
    const char* name;
    QString report;
    WifiStatus expected;
};

void expectParsed(const std::vector<Case>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseNetshInterfaces(c.report), c.expected);
    }
}

// Reads a report from the source tree named by KORVANE_SOURCE_DIR, which must be set when the
// tests run. The file is opened without text mode, so its line breaks reach the parser as they
// are. A file that cannot be opened fails the test but hands back an empty text, so the loop over
// the files goes on.
QString fixture(const QString& name)
{
    QFile file(qEnvironmentVariable("KORVANE_SOURCE_DIR") + u"/tests/fixtures/netsh/"_s + name);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read fixture " << name.toStdString();
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

WifiStatus signalOnly(qint64 signal)
{
    return Status().signal(signal);
}

WifiStatus rxOnly(double rate)
{
    return Status().rxMbps(rate);
}

} // namespace

// Whole reports must give the same fields whatever language their labels are in. A field not named
// in a chain is expected to be absent, as rssiDbm is for en_connected.txt.
TEST(ParseNetshInterfaces, ReadsTheReportsWindowsPrints)
{
    const QString bssid = QStringLiteral("9c:53:22:aa:bb:cc");
    const struct {
        const char* file;
        WifiStatus expected;
    } cases[] = {
        {"en_connected.txt",
            Status().connected().ssid("HomeNet 5G").bssid(bssid).signal(87).rxMbps(866.7).txMbps(702)},
        {"de_connected.txt",
            Status().connected().ssid("FRITZ!Box 7590 XY").bssid(bssid).signal(87).rxMbps(866.7).txMbps(702)},
        {"fr_connected.txt",
            Status().connected().ssid("Livebox-1A2B").bssid(bssid).signal(74).rxMbps(585).txMbps(390)},
        {"ru_connected.txt",
            Status().connected().ssid("Дом_Сеть").bssid(bssid).signal(72).rxMbps(144.4).txMbps(72.2)},
        {"uk_connected.txt",
            Status().connected().ssid("Kyivstar_5G").bssid(bssid).signal(91).rxMbps(400).txMbps(360)},
        {"zh_connected.txt",
            Status().connected().ssid("ChinaNet-家里").bssid(bssid).signal(95).rxMbps(866.7).txMbps(780)},
        {"ja_connected.txt",
            Status().connected().ssid("aterm-1234ab-g").bssid(bssid).signal(80).rxMbps(144.4).txMbps(130)},
        {"en_windows11.txt",
            Status()
                .connected()
                .ssid("HomeNet 6E")
                .bssid("9c:53:22:aa:bb:cd")
                .signal(99)
                .rssiDbm(-38)
                .rxMbps(2401)
                .txMbps(1921.5)},
        {"de_windows11_rssi_upper_case.txt",
            Status()
                .connected()
                .ssid("FRITZ!Box 7590 XY")
                .bssid(bssid)
                .signal(58)
                .rssiDbm(-71)
                .rxMbps(573.5)
                .txMbps(480)},
        // No RSSI line: the first link's level, not the strongest.
        {"en_wifi7_link_lines.txt",
            Status()
                .connected()
                .ssid("HomeNet 7")
                .bssid("9c:53:22:aa:bb:c0")
                .signal(94)
                .rssiDbm(-53)
                .rxMbps(4803.9)
                .txMbps(2882.4)},
        // Name and address of the last interface; signal and rates of the first.
        {"en_two_interfaces.txt",
            Status()
                .connected()
                .ssid("Office-Guest")
                .bssid("9c:53:22:dd:ee:ff")
                .signal(64)
                .rxMbps(400)
                .txMbps(300)},
        // Windows 11 23H2 in French: the access point's label holds "SSID".
        {"fr_windows11.txt",
            Status()
                .connected()
                .ssid("Livebox-1A2B")
                .bssid("12:34:56:78:90:ab")
                .signal(88)
                .rssiDbm(-56)
                .rxMbps(1201)
                .txMbps(960.8)},
        // Wi-Fi 7: the multi-link access point's address, then a block per
        // link.
        {"en_wifi7_multi_link.txt",
            Status()
                .connected()
                .ssid("HomeNet 7")
                .bssid("9c:53:22:aa:bb:c0")
                .signal(96)
                .rssiDbm(-42)
                .rxMbps(5764.7)
                .txMbps(4803.9)},
        {"en_colocated_aps.txt",
            Status()
                .connected()
                .ssid("HomeNet 6E")
                .bssid("9c:53:22:aa:bb:cd")
                .signal(83)
                .rssiDbm(-58)
                .rxMbps(1921.5)
                .txMbps(2401)},
        {"en_network_name_emoji.txt",
            Status()
                .connected()
                .ssid(u"Café ☕"_s)
                .bssid(bssid)
                .signal(81)
                .rssiDbm(-59)
                .rxMbps(1200.9)
                .txMbps(1080.6)},
        {"en_trailing_spaces.txt",
            Status().connected().ssid("Cafe Guest").bssid(bssid).signal(62).rxMbps(286.8).txMbps(229.4)},
        // The built-in adapter connected, a USB adapter after it not.
        {"en_two_adapters_usb_disconnected.txt",
            Status()
                .connected()
                .ssid("HomeNet 5G")
                .bssid(bssid)
                .signal(78)
                .rssiDbm(-61)
                .rxMbps(1201)
                .txMbps(1134)},
        {"en_location_off.txt", WifiStatus::locationOff()},
        {"en_location_off_console.txt", WifiStatus::locationOff()},
        {"de_location_off.txt", WifiStatus::locationOff()},
        {"ja_location_off.txt", WifiStatus::locationOff()},
        {"en_disconnected.txt", WifiStatus::blank()},
        {"en_no_interface.txt", WifiStatus::noAdapter()},
        {"en_service_stopped.txt", WifiStatus::serviceOff()},
        {"ru_service_stopped.txt", WifiStatus::serviceOff()},
        // A network's name never changes the state, nor gives the level.
        {"en_network_named_like_settings_address.txt",
            Status()
                .connected()
                .ssid("ms-settings:privacy-location")
                .bssid(bssid)
                .signal(78)
                .rssiDbm(-61)
                .rxMbps(1201)
                .txMbps(1134)},
        {"en_profile_named_like_a_level.txt",
            Status().connected().ssid("HomeNet 5G").bssid(bssid).signal(78).rxMbps(1201).txMbps(1134)},
        // Windows 10: no RSSI line, and a profile named like a link's fields.
        {"en_profile_named_like_a_link.txt",
            Status().connected().ssid("HomeNet 5G").bssid(bssid).signal(78).rxMbps(1201).txMbps(1134)},
        // The signal is the first adapter's, which gives no level; the
        // second's level is not paired with it.
        {"en_two_connected_level_on_second.txt",
            Status()
                .connected()
                .ssid("Office-Guest")
                .bssid("9c:53:22:dd:ee:ff")
                .signal(90)
                .rxMbps(866.7)
                .txMbps(866.7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(parseNetshInterfaces(fixture(QString::fromLatin1(c.file))), c.expected);
    }
}

// Name and address take the last line that gives them, while the signal and the rates keep the
// first, so a report of two interfaces can mix both. Two SSID lines "one" and "two" leave "two",
// but "Signal : 60%" followed by "Signal : 90%" leaves 60.
TEST(ParseNetshInterfaces, FollowsTheStepsOnTheEdges)
{
    // Rates go by position, not by label: the first line with a rate fills receive, the second
    // transmit, and a third is ignored. With "n/a" in the receive line, the 5 of the transmit line
    // therefore lands in the receive slot. The percentage takes at most the three digits next to
    // the sign, so "1234%" gives 234. Connected follows from a non-empty SSID alone, so "State :
    // connected" without one stays blank, and a report with no colon at all reads as no adapter.
    expectParsed({
        {"empty report", "", WifiStatus::noAdapter()},
        {"one line without a colon", "No wireless interface here 87%", WifiStatus::noAdapter()},
        {"colon but no SSID", "State : disconnected\nSignal : 40%", Status().signal(40)},
        {"empty SSID", "SSID : \nSignal : 50%\nReceive rate (Mbps) : 6",
            Status().ssid("").signal(50).rxMbps(6)},
        {"empty BSSID", "BSSID :   ", Status().bssid("")},
        {"BSSID without a colon changes nothing", "BSSID : aa:bb\nBSSID none", Status().bssid("aa:bb")},
        {"SSID without a colon changes nothing", "SSID : Home\nSSID none", Status().connected().ssid("Home")},
        {"colons inside the name survive", "SSID : a:b : c ", Status().connected().ssid("a:b : c")},
        {"last SSID and BSSID win", "SSID : one\nBSSID : 1\nSSID : two\nBSSID : 2",
            Status().connected().ssid("two").bssid("2")},
        {"percentages in SSID and BSSID lines are not the signal",
            "SSID : 100% Net\nBSSID : 50%\nSignal : 7%",
            Status().connected().ssid("100% Net").bssid("50%").signal(7)},
        {"profile percentage counts when no earlier line had one", "SSID : N\nProfile : 12%",
            Status().connected().ssid("N").signal(12)},
        {"first percentage wins", "Signal : 60%\nSignal : 90%", signalOnly(60)},
        {"a 1-3 digit number before %", "Signal : 1234%", signalOnly(234)},
        {"rate and percentage on one line", "Rate (Mbps) : 54 at 30%", Status().signal(30).rxMbps(54)},
        {"unit after the number is not a rate", "Receive rate : 866 Mbps", WifiStatus::blank()},
        {"decimal comma", "Empfangsrate (MBit/s) : 866,7", rxOnly(866.7)},
        {"one rate line gives no transmit rate", "Receive rate (Mbps) : 300", rxOnly(300)},
        {"rates after the second are ignored", "Mbps: 1\nMbps: 2\nMbps: 3", Status().rxMbps(1).txMbps(2)},
        {"only the first rate of a line", "Mbps: 1 Mbps: 2", rxOnly(1)},
        {"no number after the colon", "Receive rate (Mbps) : n/a\nTransmit rate (Mbps) : 5", rxOnly(5)},
        {"state line is not consulted", "State : connected", WifiStatus::blank()},
        {"no SSID but a signal without any colon", "Signal 80%", WifiStatus::noAdapter()},
    });
}

// The refusal is known by what every display language keeps of it.
TEST(ParseNetshInterfaces, KnowsTheRefusalForWantOfLocationAccess)
{
    const WifiStatus home = Status().connected().ssid("Home");
    // Where a line stands decides what the settings address means: "start
    // ms-settings:privacy-location" at the start of a line is the refusal, the same words after an
    // indented "Profile :" are a name. For WlanQueryInterface the code must be a 5 standing alone
    // after it on the same line, so 50 and a 5 one line further down leave the report as it reads.
    // A refusal wins even over an SSID and a signal.
    expectParsed({
        {"the settings page's address in a message", u"Anything at all: ms-settings:privacy-location\r\n"_s,
            WifiStatus::locationOff()},
        {"the address wins over what the report reads",
            u"SSID : Home\nSignal : 80%\nstart ms-settings:privacy-location"_s, WifiStatus::locationOff()},
        {"WlanQueryInterface's error 5", u"Function WlanQueryInterface returns error 5:"_s,
            WifiStatus::locationOff()},
        {"error 5 in other words", u"関数 WlanQueryInterface からエラー 5 が返されました:"_s,
            WifiStatus::locationOff()},
        {"another error of WlanQueryInterface",
            u"Function WlanQueryInterface returns error 50:\nSSID : Home"_s, home},
        {"a 5 on the next line is not its code", u"Function WlanQueryInterface failed\n5\nSSID : Home"_s,
            home},
        {"another settings page", u"SSID : Home\nms-settings:privacy-webcam"_s, home},
        // Names stand in the interface's indented fields and in SSID lines.
        {"a network named like the address", u"SSID : ms-settings:privacy-location"_s,
            Status().connected().ssid("ms-settings:privacy-location")},
        {"a profile named like the address",
            u"SSID : Home\n    Profile : start ms-settings:privacy-location"_s, home},
        {"a network named like the error line", u"SSID : WlanQueryInterface 5"_s,
            Status().connected().ssid("WlanQueryInterface 5")},
        {"a profile named like the error line", u"SSID : Home\n    Profile : WlanQueryInterface error 5"_s,
            home},
    });
}

// The stopped WLAN service is known by its name, which every language keeps,
// in the system's own message.
TEST(ParseNetshInterfaces, KnowsTheStoppedWlanService)
{
    // The two messages share the service's name but not the words around it, so those cannot
    // matter. In an SSID line or an indented field the same name is the user's own text and must
    // leave the network connected.
    expectParsed({
        {"in English", u"The Wireless AutoConfig Service (wlansvc) is not running.\r\n"_s,
            WifiStatus::serviceOff()},
        {"in other words",
            u"\r\nDer Dienst \"WLAN-Autokonfiguration\" (wlansvc) wird nicht ausgeführt.\r\n"_s,
            WifiStatus::serviceOff()},
        {"a network named after the service", u"SSID : wlansvc"_s, Status().connected().ssid("wlansvc")},
        {"a profile named after the service", u"SSID : Home\n    Profile : wlansvc is not running"_s,
            Status().connected().ssid("Home")},
    });
}

// Only a label other than the bare word SSID whose value is an access point's
// address makes an "SSID" line the access point's.
TEST(ParseNetshInterfaces, TakesAnAddressUnderAnSsidLabelForTheAccessPoint)
{
    // An address is six pairs of hex digits parted by colons or hyphens, and it is kept as
    // written, capitals included. In the first two cases the address line comes after "SSID :
    // Home"; if it counted as a network name, the rule that the last SSID wins would replace Home
    // with the address. Five or seven pairs, or a "g" among the digits, make the value a name
    // again.
    expectParsed({
        {"French access point label",
            u"SSID : Home\nPoint d'accès d'identificateur SSID (Service Set Identifier) : 12:34:56:78:90:ab"_s,
            Status().connected().ssid("Home").bssid("12:34:56:78:90:ab")},
        {"hyphens and capitals", "SSID : Home\nAP SSID : 12-34-56-78-9A-BC",
            Status().connected().ssid("Home").bssid("12-34-56-78-9A-BC")},
        {"a network named like an address under the bare label", "   SSID   : 12:34:56:78:90:ab",
            Status().connected().ssid("12:34:56:78:90:ab")},
        {"any other value under another label is the network", "Name of the SSID : Home",
            Status().connected().ssid("Home")},
        {"five pairs are no address", "AP SSID : 12:34:56:78:90",
            Status().connected().ssid("12:34:56:78:90")},
        {"seven pairs are no address", "AP SSID : 12:34:56:78:90:ab:cd",
            Status().connected().ssid("12:34:56:78:90:ab:cd")},
        {"no hex digits, no address", "AP SSID : 12:34:56:78:90:ag",
            Status().connected().ssid("12:34:56:78:90:ag")},
    });
}

// The level in dBm comes from the first line labelled RSSI, else from the
// first link line's RSSI field, and only as a negative whole number.
TEST(ParseNetshInterfaces, ReadsTheLevelInDbm)
{
    const QString link = u"    LinkID: 1, RSSI: -45, Channel: 37, Band: 6 GHz, BW: 160 MHz"_s;
    // The level must belong to the interface whose signal is shown. In "Signal : 70%", an empty
    // line, "Signal : 20%", "Rssi : -85", the signal is 70 from the first block, so the -85 of the
    // second is left out and the level stays absent. Within a block the order does not matter, and
    // an RSSI line beats a link line even when it comes later. Without any signal the first level
    // found is taken, here -85 before -40.
    expectParsed({
        {"Rssi", "Rssi : -65", Status().rssiDbm(-65)},
        {"RSSI", "    RSSI                   : -71  ", Status().rssiDbm(-71)},
        {"any letter case", "rSsI:-1", Status().rssiDbm(-1)},
        {"a link line", link, Status().rssiDbm(-45)},
        {"the RSSI line wins over an earlier link line", link + u"\nRssi : -65"_s, Status().rssiDbm(-65)},
        {"the first RSSI line wins", "Rssi : -65\nRssi : -40", Status().rssiDbm(-65)},
        {"the first link line wins", link + u"\nLinkID: 2, RSSI: -30, Channel: 6"_s, Status().rssiDbm(-45)},
        {"a link field at the line's end", "LinkID: 0, Band: 5 GHz, RSSI : -70", Status().rssiDbm(-70)},
        {"a garbled RSSI line is passed over", "Rssi : n/a\nRssi : -66", Status().rssiDbm(-66)},
        {"the lowest int", "Rssi : -2147483648", Status().rssiDbm(std::numeric_limits<int>::min())},
        {"none", "Signal : 70%\nProfile : Home", signalOnly(70)},
        // Interfaces are separated by an empty line.
        {"the level of the interface whose signal is shown",
            "Signal : 70%\nRssi : -60\n\nSignal : 20%\nRssi : -85", Status().signal(70).rssiDbm(-60)},
        {"the signal's interface gives none", "Signal : 70%\n\nSignal : 20%\nRssi : -85", signalOnly(70)},
        {"the signal's interface gives none by a link line", u"Signal : 70%\n\n"_s + link, signalOnly(70)},
        {"a level before the signal in its interface", "Rssi : -60\r\nSignal : 70%\r\n\r\nRssi : -85",
            Status().signal(70).rssiDbm(-60)},
        {"without a signal, the first interface's level", "State : off\n\nRssi : -85\n\nRssi : -40",
            Status().rssiDbm(-85)},
    });
    // Each of these leaves the level absent.
    const QString ignored[] = {
        u"Rssi : 65"_s,
        u"Rssi : +65"_s,
        u"Rssi : 0"_s,
        u"Rssi : -0"_s,
        u"Rssi : -65 dBm"_s,
        u"Rssi : -6.5"_s,
        u"Rssi : --65"_s,
        u"Rssi : - 65"_s,
        u"Rssi : -"_s,
        u"Rssi : "_s,
        u"Rssi : \u221265"_s, // a minus sign is not what the report prints
        u"Rssi : -\uFF16\uFF15"_s, // full-width digits
        u"Rssi : -2147483649"_s,
        u"Rssi : -99999999999999999999"_s,
        u"Rssi avg : -65"_s,
        u"Rssi2 : -65"_s,
        u"R\u017F\u017Fi : -65"_s, // long s is not s
        u"Signal : -65 Rssi"_s,
        u"LinkID: 1, RSSI: 45, Channel: 37"_s,
        u"LinkID: 1, RSSI: -45 dBm, Channel: 37"_s,
        u"LinkID: 1, Peak RSSI: -45"_s,
        u"LinkID 1 RSSI: -45, Channel: 37"_s,
        u"Profile : Home,rssi:-5"_s,
        // Names the user chose, after a label of the report's or a
        // translation of one, look like a link's number and fields.
        u"    Profile                : 1,rssi:-5"_s,
        u"    Name                   : 2, RSSI: -40"_s,
        u"    Профиль                : 1,rssi:-5"_s,
        u"Description : Adapter, RSSI: -45"_s,
        u"LinkID: one, RSSI: -45"_s,
    };
    // Zero is not negative, with or without a minus sign, and -2147483649 is one below the lowest
    // int, which the table above still accepts. A link line must begin with LinkID, a colon and a
    // number, so "1,rssi:-5" after another label stays a name. Only the level is compared, since
    // these cases say nothing about the other fields.
    for (const QString& report : ignored) {
        SCOPED_TRACE(report.toStdString());
        EXPECT_EQ(parseNetshInterfaces(report).rssiDbm, std::nullopt);
    }
}

// ECMAScript's classes, not PCRE2's or Unicode's, decide what is a digit or a
// space between the number and "%", or after the rate's colon.
TEST(ParseNetshInterfaces, UsesEcmaScriptCharacterClasses)
{
    // A no-break space, the byte order mark and the line separator are spaces to ECMAScript, while
    // U+0085 and U+200B are not, so "87" followed by one of those two and "%" gives no signal. In
    // "9", full-width 8, "%" the 9 no longer touches the sign, so it is not read as 9 either.
    // Letter case is ignored for Latin and Cyrillic units, but without the Unicode folding that
    // would make a long s equal to s. The colon keeps the failed cases at blank instead of no
    // adapter.
    expectParsed({
        {"no-break space before %", u"Signal : 87\u00A0%"_s, signalOnly(87)},
        {"narrow no-break space before %", u"Signal : 87\u202F%"_s, signalOnly(87)},
        {"ideographic space before %", u"Signal : 87\u3000%"_s, signalOnly(87)},
        {"byte order mark before %", u"Signal : 87\uFEFF%"_s, signalOnly(87)},
        {"line separator before %", u"Signal : 87\u2028%"_s, signalOnly(87)},
        {"vertical tab before %", u"Signal : 87\v%"_s, signalOnly(87)},
        {"next line is not a space", u"Signal : 87\u0085%"_s, WifiStatus::blank()},
        {"zero-width space is not a space", u"Signal : 87\u200B%"_s, WifiStatus::blank()},
        {"full-width digits are not digits", u"Signal : \uFF18\uFF17%"_s, WifiStatus::blank()},
        {"full-width digit ends the number", u"Signal : 9\uFF18%"_s, WifiStatus::blank()},
        {"Arabic-Indic digits are not digits", u"Rate (Mbps) : \u0668\u0666"_s, WifiStatus::blank()},
        {"no-break space after the rate colon", u"Rate (Mbps) :\u00A0\u3000866"_s, rxOnly(866)},
        {"next line after the rate colon", u"Rate (Mbps) :\u0085866"_s, WifiStatus::blank()},
        {"Мбит", u"Скорость (Мбит/с) : 1"_s, rxOnly(1)},
        {"МБИТ", u"Скорость (МБИТ/С) : 2"_s, rxOnly(2)},
        {"мбіт", u"Швидкість (мбіт/с) : 3"_s, rxOnly(3)},
        {"МБІТ", u"Швидкість (МБІТ/С) : 4"_s, rxOnly(4)},
        {"MBPS", u"Rate (MBPS) : 5"_s, rxOnly(5)},
        {"MbIt", u"Rate (MbIt/s) : 6"_s, rxOnly(6)},
        {"mixed scripts are no unit word", u"Rate (Мбit) : 7"_s, WifiStatus::blank()},
        {"long s is not s", u"Rate (Mbpſ) : 8"_s, WifiStatus::blank()},
    });
}

TEST(ParseNetshInterfaces, SplitsLinesAtCrLfCrAndLf)
{
    const QString lines[] = {"SSID : Home", "BSSID : aa:bb", "Signal : 70%", "Receive rate (Mbps) : 9"};
    const WifiStatus expected = Status().connected().ssid("Home").bssid("aa:bb").signal(70).rxMbps(9);
    for (const QString& separator : {u"\r\n"_s, u"\n"_s, u"\r"_s}) {
        // Shown as hex, because line breaks would not be readable in the trace: "\r\n" comes out
        // as 0d0a.
        SCOPED_TRACE(separator.toUtf8().toHex().toStdString());
        EXPECT_EQ(
            parseNetshInterfaces(QStringList(std::begin(lines), std::end(lines)).join(separator)), expected);
    }
    // A line feed then a carriage return are two breaks, so the SSID line does
    // not swallow the BSSID line's text.
    EXPECT_EQ(
        parseNetshInterfaces(u"SSID : Home\n\rBSSID : aa:bb\rSignal : 70%\r\nReceive rate (Mbps) : 9"_s),
        expected);
}

TEST(ParseNetshInterfaces, TrimsUnicodeWhiteSpaceAndByteOrderMark)
{
    // Trimming uses a wider set than the spaces before "%": U+0085 is trimmed from a name here,
    // though it is no space there. U+200B belongs to neither and stays in the name. An SSID of
    // white space alone trims to empty and so does not count as connected.
    expectParsed({
        {"tabs and spaces", "SSID :\t Home \t", Status().connected().ssid("Home")},
        {"no-break, ideographic and BOM", u"SSID :\u00A0\u3000\uFEFFHome\u202F\u205F"_s,
            Status().connected().ssid("Home")},
        {"next line is trimmed", u"SSID : \u0085Home\u0085"_s, Status().connected().ssid("Home")},
        {"zero-width space is kept", u"SSID : \u200BHome"_s, Status().connected().ssid(u"\u200BHome"_s)},
        {"white space only trims to empty", u"SSID : \u2000\u200A\u1680\v\f"_s, Status().ssid("")},
        {"inner spaces stay", "BSSID :  a  b ", Status().bssid("a  b")},
    });
}

TEST(ParseNetshInterfaces, CopesWithHugeAndGarbledReports)
{
    // Several megabytes of reports: the first signal and rates, the last name.
    const QString report = fixture(u"en_two_interfaces.txt"_s);
    // The division rounds down, so one more copy takes the text past 5 MiB: a report of 1000 bytes
    // would be repeated 5243 times.
    const QString huge = report.repeated(5 * 1024 * 1024 / report.toUtf8().size() + 1);
    // Repeating the report must change nothing: the first copy supplies the signal and the rates,
    // the last copy the name and the address, and all copies are alike.
    EXPECT_EQ(parseNetshInterfaces(huge), parseNetshInterfaces(report));

    // Binary garbage, decoded as the source would decode it.
    QByteArray garbage(4 * 1024 * 1024, '\0');
    // A fixed seed gives the same garbage in every run, so a failure can be repeated.
    QRandomGenerator generator(20240611);
    generator.fillRange(reinterpret_cast<quint32*>(garbage.data()), garbage.size() / 4);
    const WifiStatus status = parseNetshInterfaces(QString::fromUtf8(garbage));
    // Only the connection is checked; what chance bytes may put into the other fields is left
    // open.
    EXPECT_FALSE(status.connected);

    // Many rate words with no usable colon after them, on one long line.
    EXPECT_EQ(parseNetshInterfaces(u"mbit"_s.repeated(1 << 20)), WifiStatus::noAdapter());
    // The line holds 1'048'576 rate words. A search that ran to the end of the line again from
    // each of them would take quadratic time. The colon alone lifts the result from no adapter to
    // blank, as no number follows it.
    EXPECT_EQ(parseNetshInterfaces(u"mbit"_s.repeated(1 << 20) + u": none"_s), WifiStatus::blank());
    // A colon without a number does not end the search in its line: the later "Mbps: 5" still
    // gives the receive rate.
    EXPECT_EQ(parseNetshInterfaces(u"mbit"_s.repeated(1 << 20) + u": none Mbps: 5"_s), rxOnly(5));
}

// Both rates are always read as numbers, as ECMAScript's Number reads them: a
// rate too large for a double is infinity, not dropped, so it still holds the
// receive slot.
TEST(ParseNetshInterfaces, ReadsRatesBeyondTheDoubleRangeAsNumberDoes)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const QString nines = u"9"_s.repeated(309);
    // If the infinite rate were dropped, the 5 after it would move from transmit to receive. The
    // number of digits does not decide: a 1 with 308 zeros has 309 digits as well but fits as
    // 1e308, and 400 leading zeros still leave 12.5. At the other end, a fraction too small for a
    // double becomes 0 and holds the receive slot just the same, so the 7 is the transmit rate.
    expectParsed({
        {"309 nines", u"Receive rate (Mbps) : "_s + nines + u"\nTransmit rate (Mbps) : 5"_s,
            Status().rxMbps(infinity).txMbps(5)},
        {"with decimals and a comma", u"Mbps: "_s + nines + u",5\nMbps: 6"_s,
            Status().rxMbps(infinity).txMbps(6)},
        {"309 digits that still fit", u"Mbps: 1"_s + u"0"_s.repeated(308), rxOnly(1e308)},
        {"leading zeros", u"Mbps: "_s + u"0"_s.repeated(400) + u"12,5"_s, rxOnly(12.5)},
        {"too small for a double", u"Mbps: 0,"_s + u"0"_s.repeated(400) + u"1\nMbps: 7"_s,
            Status().rxMbps(0).txMbps(7)},
    });
}

// A lone surrogate is a code unit like any other to the report's patterns: the
// report is still split and read line by line, and the name keeps it.
TEST(ParseNetshInterfaces, ReadsReportsHoldingLoneSurrogates)
{
    const QString report
        = u"SSID : Home\xD800\nBSSID : aa:bb\xDC00\nSignal : 70\xDBFF%\nSignal : 6\xDFFF 7 %\n"
          u"Receive rate (Mb\xD83Dps) : 1\nReceive rate (Mbps\xDE00) : 2\xD800\nMbps:3"_s;
    const WifiStatus expected
        = Status().connected().ssid(u"Home\xD800"_s).bssid(u"aa:bb\xDC00"_s).signal(7).rxMbps(2).txMbps(3);
    EXPECT_EQ(parseNetshInterfaces(report), expected);
}
