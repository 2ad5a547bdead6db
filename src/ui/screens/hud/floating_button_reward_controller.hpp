#pragma once

#include "ui/framework/queues/menu_rewards_controller_base.hpp"

namespace od {

class CustomFloatingButton;

/// Flies a feature's item into its menu button, and refreshes the button when it lands. A derived class listens for
/// its reward and announces it.
class FloatingButtonRewardController : public MenuRewardsControllerBase {
public:
    explicit FloatingButtonRewardController(CustomFloatingButton& floatingButton);

    /// An override calls this first.
    void OnCreate() override;

protected:
    CustomFloatingButton& FloatingButton() const;

private:
    void Animate(const MenuData& data) final;
    void InstantAnimate(const MenuData& /*data*/) final { AnimationCompleted(); }
    void AnimationCompleted() final;

    Handle<CustomFloatingButton> _floatingButton;
};

}  // namespace od
