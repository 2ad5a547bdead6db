#pragma once

#include <cstddef>
#include <functional>
#include <optional>

namespace od {

enum class NetworkReach { None, Carrier, LocalNetwork };

/// Whether the device is on a network; it contacts nobody, so it cannot tell whether the internet lies behind it.
class Reachability {
public:
    using Asker = std::function<NetworkReach()>;

    /// `askTheSystem` stands in for the system's network links, for tests.
    explicit Reachability(Asker askTheSystem = {});

    /// The reach as last asked: cheap, for every event that reports it. The system is asked only the first time; after
    /// that `Poll` keeps it fresh.
    NetworkReach Current();
    bool IsReachable() { return Current() != NetworkReach::None; }
    /// Asks the system, a netlink dump of tens of microseconds, and keeps the answer: poll it by the second, not by the
    /// frame.
    NetworkReach Poll();
    /// Answers `reach` from now on, whatever the system says.
    void Force(NetworkReach reach) { _forced = reach; }
    /// How often the system was asked, for tests.
    std::size_t SystemQueries() const { return _systemQueries; }

private:
    Asker _askTheSystem;
    std::optional<NetworkReach> _forced;
    std::optional<NetworkReach> _kept;
    std::size_t _systemQueries = 0;
};

}  // namespace od
