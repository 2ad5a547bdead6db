#pragma once

#include <functional>

#include "app/ads/ad_requests.hpp"
#include "app/items/diff_info.hpp"
#include "engine/scene/node.hpp"

namespace od {

class CustomButton;
class Text;
class TimerWidget;

/// The countdown to the next life over a button that refills all lives: for gold ("refillButton") when the player can
/// pay, and else for an advert ("rewardedRefillButton"). Its node is 640 x 300.
class LifeRefillOffer final : public Component {
public:
    struct Terms {
        ScreenId screenId;
        DiffReason reason;
        RewardedAdOrigin adOrigin;
    };
    explicit LifeRefillOffer(const Terms& terms) : _terms(terms) {}

    /// At every opening.
    void Show(int goldPrice);
    void OnCreate() override;

    /// The gold button has done its work; it was free if the lives had filled by themselves.
    Event<> OnRefilledForGold;
    Event<> OnRefilledForAdvert;

private:
    void ChooseButton();
    void ShowCountdown();
    void RefillForGold();
    void RefillForAdvert();
    DiffInfo Diff() const { return {_terms.reason, DiffReasonAction::refill_health}; }

    Terms _terms;
    int _goldPrice = 0;
    Handle<TimerWidget> _timer;
    Handle<CustomButton> _refillButton;
    Handle<CustomButton> _rewardedRefillButton;
    Handle<Text> _coinAmount;
};

}  // namespace od
