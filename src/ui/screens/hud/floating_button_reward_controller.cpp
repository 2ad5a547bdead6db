/*
 * Plays a feature's reward on its menu button: the animated and the instant path both end in
 * `AnimationCompleted`, which refreshes the button and then hands over to the base.
 */
#include "ui/screens/hud/floating_button_reward_controller.hpp"

#include "app/signals/app_signals.hpp"
#include "ui/screens/hud/custom_floating_button.hpp"

namespace od {

FloatingButtonRewardController::FloatingButtonRewardController(CustomFloatingButton& floatingButton)
    : _floatingButton(floatingButton) {}

void FloatingButtonRewardController::OnCreate() {
    // Starting a level drops the animations that still wait, and with them their refresh.
    Listen<AppStateChanged>([this](AppState /*previous*/, AppState state) {
        if (state == AppState::Gameplay) _floatingButton->UpdateFloatingButton();
    });
}

CustomFloatingButton& FloatingButtonRewardController::FloatingButton() const {
    return *_floatingButton;
}

void FloatingButtonRewardController::Animate(const MenuData& /*data*/) {
    _floatingButton->PlayProgressAnimation(Guard([this] { AnimationCompleted(); }));
}

// The button is refreshed before the base learns of the end, so whatever the base does next meets
// a button that is up to date.
void FloatingButtonRewardController::AnimationCompleted() {
    _floatingButton->UpdateFloatingButton();
    MenuRewardsControllerBase::AnimationCompleted();
}

}  // namespace od
