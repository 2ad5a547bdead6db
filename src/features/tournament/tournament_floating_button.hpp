#pragma once

#include "ui/screens/hud/custom_floating_button.hpp"
#include "ui/screens/hud/floating_button_reward_controller.hpp"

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
class TournamentRankController final : public FloatingButtonRewardController {
public:
    using FloatingButtonRewardController::FloatingButtonRewardController;

    MenuRewardKind Kind() const override { return MenuRewardKind::TournamentRank; }
    void OnCreate() override;
};

}  // namespace od
