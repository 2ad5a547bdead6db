/*
 * Judges the network reach from the system's list of interfaces and keeps the answer. `Current`
 * polls only while nothing is kept, `Poll` replaces what is kept, and a forced reach answers for
 * both without a query.
 */
#include "engine/net/reachability.hpp"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>
#include <string_view>
#include <utility>

namespace od {
namespace {

bool IsConnected(const ifaddrs& link) {
    // An entry may come without an address, so the pointer is tested before its family is read.
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

NetworkReach AskTheSystem() {
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return NetworkReach::None;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(links, freeifaddrs);

    constexpr std::string_view kModemPrefix = "ww";
    auto reach = NetworkReach::None;
    for (const ifaddrs* link = links; link; link = link->ifa_next) {
        if (!IsConnected(*link)) continue;
        // One connected link that is no modem settles it, so `wwan0` listed before `eth0` still
        // gives `LocalNetwork`.
        if (!std::string_view(link->ifa_name).starts_with(kModemPrefix)) return NetworkReach::LocalNetwork;
        reach = NetworkReach::Carrier;
    }
    return reach;
}

}  // namespace

Reachability::Reachability(Asker askTheSystem)
    : _askTheSystem(askTheSystem ? std::move(askTheSystem) : Asker(AskTheSystem)) {}

NetworkReach Reachability::Current() {
    if (_forced) return *_forced;
    return _kept ? *_kept : Poll();
}

NetworkReach Reachability::Poll() {
    if (_forced) return *_forced;
    ++_systemQueries;
    _kept = _askTheSystem();
    return *_kept;
}

}  // namespace od
