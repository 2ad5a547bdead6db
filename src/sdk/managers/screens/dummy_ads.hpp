#pragma once

#include <functional>

#include "engine/scene/component.hpp"

// The test adverts of the do-nothing platform.

namespace od::sdk {

class DummyBannerAd final : public Component {
public:
    /// In canvas pixels; 0 keeps the height it has.
    void ShowAd(float height);
    void HideAd();

    Handle<Node> backgroundImage;
};

/// Stops game time while it shows, and leaves the time scale at 1.
class DummyInterstitialAd final : public Component {
public:
    void ShowAd(Action closeCallback);
    void Close();

private:
    Action _closeCallback;
};

/// Like the interstitial, with a choice between closing and claiming.
class DummyRewardedAd final : public Component {
public:
    void ShowAd(std::function<void(bool rewarded)> closeCallback);
    void Close(bool rewarded);

private:
    std::function<void(bool)> _closeCallback;
};

}  // namespace od::sdk
