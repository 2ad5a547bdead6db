#pragma once

#include "features/piggy_bank/piggy_bank_manager.hpp"
#include "ui/framework/queues/menu_rewards_controller_base.hpp"
#include "ui/screens/hud/custom_floating_button.hpp"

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
class PiggyBankCurrencyHudRewardController final : public MenuRewardsControllerBase {
public:
    explicit PiggyBankCurrencyHudRewardController(PiggyBankFloatingButton& button) : _floatingButton(button) {}

    MenuRewardKind Kind() const override { return MenuRewardKind::PiggyBank; }
    void OnCreate() override;

private:
    void Animate(const MenuData& data) override;
    void InstantAnimate(const MenuData& /*data*/) override { AnimationCompleted(); }
    void AnimationCompleted() override;

    Handle<PiggyBankFloatingButton> _floatingButton;
};

}  // namespace od
