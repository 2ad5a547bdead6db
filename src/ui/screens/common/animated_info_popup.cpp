/*
 * Runs a popup's animations as a timed sequence and holds back its continue button until the last
 * one completes. SetSteps must come before the first opening: it stores the steps, hides their
 * nodes and wires the button. Opening starts one routine per step, and closing stops and hides
 * them all, so that the next opening begins afresh.
 */
#include "ui/screens/common/animated_info_popup.hpp"

#include "ui/framework/controls/custom_button.hpp"

namespace od {

void AnimatedInfoPopup::SetSteps(std::vector<AnimationInfo> animationInfos, CustomButton& continueButton) {
    _animationInfos = std::move(animationInfos);
    _continueButton = continueButton;
    Listen(continueButton.OnClick, [this] { UI_Close(); });
    // An empty list has no last step to listen to; On_UIOpen then enables the button at once.
    if (_animationInfos.empty()) return;
    Listen(_animationInfos.back().animation->OnComplete, [this] { _continueButton->SetInteractable(true); });
    for (const AnimationInfo& info : _animationInfos) info.animation->GetNode().SetActive(false);
}

void AnimatedInfoPopup::On_UIOpen() {
    _continueButton->SetInteractable(_animationInfos.empty());
    float delay = 0;
    for (const AnimationInfo& info : _animationInfos) {
        // Delays add up: 0.2 and then 0.5 start the second step 0.7 seconds after the opening.
        delay += info.delay;
        WhileOpen().Start(PlayAfter(delay, info));
    }
}

void AnimatedInfoPopup::On_UIClose() {
    for (const AnimationInfo& info : _animationInfos) {
        info.animation->Stop();
        info.animation->GetNode().SetActive(false);
    }
}

// Takes the step by value, because the routine resumes after the loop that started it has ended.
Routine AnimatedInfoPopup::PlayAfter(float seconds, AnimationInfo info) {
    co_await Seconds(seconds);
    info.animation->GetNode().SetActive(true);
    info.animation->animDuration = info.duration;
    info.animation->Animate();
}

}  // namespace od
