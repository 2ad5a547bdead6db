#pragma once

#include <string>

#include "sdk/core/manager_base.hpp"

namespace od::sdk {

/// Adverts that play inside the game's own scene, on named channels.
class NativeAdManager final : public ManagerBase {
public:
    NativeAdManager() : ManagerBase(ManagerInitializeTime::SDKInitialize, Frames(1)) {}

    void Initialize(bool /*dataSharable*/, bool /*isFirstSession*/, DateTime /*firstSessionTime*/) override {}
    bool IsDummy() const { return true; }
    std::string PlatformID() const { return "Dummy"; }

    /// The channel's name.
    Event<std::string> OnChannelImpressionEarned, OnChannelPlaybackStarted;
    Event<> OnReady;
    Event<std::string> OnFailed;
};

}  // namespace od::sdk
