#pragma once

#include "app/manager.hpp"
#include "binding/ads/ad_controllers.hpp"
#include "engine/scene/component.hpp"

namespace od {

/// The game's advert policy: it answers the screens' advert requests through the SDK's advert manager, which must
/// exist, and follows certain interstitials of a session with an offer to be rid of them.
class AdManager final : public Component, public IManager {
public:
    /// Starts the SDK's interstitial cooldown again, as a watched rewarded advert does.
    static void ResetInterstitialCooldown();

    void OnCreate() override;
    void OnRemoteConfigLoaded() override;
    void Initialize() override;

private:
    void ListenForRequests();
    void OnInterstitialShowed();
    Routine SetCooldownAfter(double realSeconds, float cooldown);

    InterstitialAdController _interstitialAdController;
    BannerAdController _bannerAdController;
    int _sessionInterCount = 0;
    bool _shouldRequestOffers = false;
};

}  // namespace od
