#pragma once

#include <optional>

namespace od {

enum class NetworkReach { None, Carrier, LocalNetwork };

/// Whether the device is on a network; it contacts nobody, so it cannot tell whether the internet lies behind it.
class Reachability {
public:
    /// Asks the system each time: poll it by the second, not by the frame.
    NetworkReach Current() const;
    bool IsReachable() const { return Current() != NetworkReach::None; }
    /// Answers `reach` from now on, whatever the system says.
    void Force(NetworkReach reach) { _forced = reach; }

private:
    std::optional<NetworkReach> _forced;
};

}  // namespace od
