#pragma once

#include <vector>

#include "ui/framework/animations/custom_animations.hpp"
#include "ui/framework/screens/popup_base.hpp"

namespace od {

/// The base of a popup that explains something step by step. Each animation's node appears when its turn comes, and the
/// player may go on once the last one is over.
class AnimatedInfoPopup : public PopupBase<> {
protected:
    /// Once, from `OnCreate`. Each delay counts from the start of the step before.
    void SetSteps(std::vector<AnimationInfo> animationInfos, CustomButton& continueButton);

    void On_UIOpen() override;
    void On_UIClose() override;

private:
    static Routine PlayAfter(float seconds, AnimationInfo info);

    std::vector<AnimationInfo> _animationInfos;
    Handle<CustomButton> _continueButton;
};

}  // namespace od
