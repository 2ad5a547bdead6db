#pragma once

#include <vector>

#include "ui/framework/animations/custom_animations.hpp"
#include "ui/framework/controls/custom_button.hpp"
#include "ui/framework/screens/popup_base.hpp"

namespace od {

/// The base of a popup that explains something step by step. Each animation's node appears when its turn comes, and the
/// player may go on once the last one is over.
template <std::derived_from<WindowProperties> TProps = WindowProperties>
class AnimatedInfoPopup : public PopupBase<TProps> {
protected:
    /// Once, from `OnCreate`. Each delay counts from the start of the step before.
    void SetSteps(std::vector<AnimationInfo> animationInfos, CustomButton& continueButton) {
        _animationInfos = std::move(animationInfos);
        _continueButton = continueButton;
        this->Listen(continueButton.OnClick, [this] { this->UI_Close(); });
        if (_animationInfos.empty()) return;
        this->Listen(_animationInfos.back().animation->OnComplete, [this] { _continueButton->SetInteractable(true); });
        for (const AnimationInfo& info : _animationInfos) info.animation->GetNode().SetActive(false);
    }

    void On_UIOpen() override {
        _continueButton->SetInteractable(_animationInfos.empty());
        float delay = 0;
        for (const AnimationInfo& info : _animationInfos) {
            delay += info.delay;
            this->WhileOpen().Start(PlayAfter(delay, info));
        }
    }

    void On_UIClose() override {
        for (const AnimationInfo& info : _animationInfos) {
            info.animation->Stop();
            info.animation->GetNode().SetActive(false);
        }
    }

private:
    static Routine PlayAfter(float seconds, AnimationInfo info) {
        co_await Seconds(seconds);
        info.animation->GetNode().SetActive(true);
        info.animation->animDuration = info.duration;
        info.animation->Animate();
    }

    std::vector<AnimationInfo> _animationInfos;
    Handle<CustomButton> _continueButton;
};

}  // namespace od
