#pragma once

#include "ui/framework/queues/menu_rewards_controller_base.hpp"
#include "ui/screens/hud/custom_floating_button.hpp"

namespace od {

/// The menu's way to the tournament: it shows the player's rank, the time left, or that a reward waits.
class TournamentFloatingButton final : public CustomFloatingButton {
public:
    TournamentFloatingButton();

    IUnlockable* Manager() const override;
    void UpdateFloatingButton() override;
    /// Also adds its `TournamentRankController`.
    void OnCreate() override;

private:
    void UpdateNotifierVisibility() override;
};

/// Flies an arrow into the tournament's button for places that the player has gained.
class TournamentRankController final : public MenuRewardsControllerBase {
public:
    explicit TournamentRankController(CustomFloatingButton& floatingButton) : _floatingButton(floatingButton) {}

    MenuRewardKind Kind() const override { return MenuRewardKind::TournamentRank; }
    void OnCreate() override;

private:
    void Animate(const MenuData& data) override;
    void InstantAnimate(const MenuData& /*data*/) override { AnimationCompleted(); }
    void AnimationCompleted() override;

    Handle<CustomFloatingButton> _floatingButton;
};

}  // namespace od
