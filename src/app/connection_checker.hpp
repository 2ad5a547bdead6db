#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace od {

/// Fixed, despite the name.
struct ConnectionCheckerRemoteConfig {
    /// Seconds from the end of one probe to the start of the next.
    static constexpr float CheckInternetFrequency = 5;
    static constexpr bool IsCheckConnection = true;
};

/// From the end of loading on, asks for the page at the setting "ConnectionProbeURL" and announces each change of the
/// answer with `InternetStateChanged`. Without that address, and for premium players, it does not probe. The first
/// failure of a spell of them is logged with the address, as a wrong address would keep the player offline for good.
class ConnectionChecker final : public Component {
public:
    void OnCreate() override;

    bool IsInternetConnectionActive() const { return _isInternetConnectionActive; }

private:
    void StartProbing();
    void ProbeAndRepeat();
    Routine AwaitNextProbe();
    void TryToUpdateInternetConnection();
    void HandleNoAdsPurchased();
    void Probe(Action then);

    Scope _probes;
    bool _isInternetConnectionActive = false;
    bool _checkingConnection = false;
    /// The address whose probes fail since the last answer; empty while they are answered.
    std::string _failingUrl;
};

}  // namespace od
