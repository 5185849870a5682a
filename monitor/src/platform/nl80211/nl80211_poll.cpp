/*
 * Runs one poll as a series of dumps and hands the collected links to linkStatus. The interface
 * list is completed first, so no further request goes out while its replies are still being
 * received.
 */
#include "platform/nl80211/nl80211_poll.h"

#include "platform/nl80211/nl80211_link_status.h"

#include <linux/nl80211.h>

WifiStatus readNl80211Status(const Nl80211Dump& dump, const RadioBlocked& radioBlocked)
{
    std::vector<Nl80211Interface> interfaces;
    dump(NL80211_CMD_GET_INTERFACE, std::nullopt, [&](nlmsghdr* message) {
        if (auto found = interfaceFromMessage(message)) {
            interfaces.push_back(*found);
        }
    });
    std::vector<Nl80211Link> links;
    for (const Nl80211Interface& interface : interfaces) {
        // This reference holds until the next emplace_back, which may move the links; the visitors
        // below use it within this round.
        Nl80211Link& link = links.emplace_back();
        link.interfaceIndex = interface.index;
        if (interface.station) {
            dump(NL80211_CMD_GET_SCAN, interface.index, [&](nlmsghdr* message) {
                // The first associated entry is kept; later ones are not even parsed.
                if (!link.bss) {
                    link.bss = associatedBssFromMessage(message);
                }
            });
        }
        // The radio matters to linkStatus only when nothing is associated, so associated
        // interfaces are not asked about.
        if (!link.bss) {
            link.radioBlocked = radioBlocked(interface.name);
            continue;
        }
        dump(NL80211_CMD_GET_STATION, interface.index, [&](nlmsghdr* message) {
            auto station = stationFromMessage(message);
            // The station dump can list other peers; the access point is the one whose address
            // equals the BSSID.
            if (station && station->address == link.bss->bssid) {
                link.station = station;
            }
        });
    }
    return linkStatus(links);
}
