#pragma once

#include "features/piggy_bank/piggy_bank_manager.hpp"
#include "ui/screens/hud/custom_floating_button.hpp"
#include "ui/screens/hud/floating_button_reward_controller.hpp"

namespace od {

/// Shows what the bank holds, and the marker once it can be broken. It brings its reward controller with it.
class PiggyBankFloatingButton final : public CustomFloatingButton {
public:
    PiggyBankFloatingButton();

    IUnlockable* Manager() const override { return _piggyBankManager.Get(); }
    void UpdateFloatingButton() override;

private:
    void OnRemoteConfigLoaded() override;
    void UpdateNotifierVisibility() override { SetMarker(_piggyBankManager->IsClaimable()); }

    Handle<PiggyBankManager> _piggyBankManager;
};

/// Flies a level's gold into the piggy bank's button.
class PiggyBankCurrencyHudRewardController final : public FloatingButtonRewardController {
public:
    using FloatingButtonRewardController::FloatingButtonRewardController;

    MenuRewardKind Kind() const override { return MenuRewardKind::PiggyBank; }
    void OnCreate() override;
};

}  // namespace od
