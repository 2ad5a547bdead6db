#pragma once

#include "features/chests/chest_event_manager.hpp"
#include "ui/framework/queues/menu_rewards_controller_base.hpp"
#include "ui/screens/hud/custom_floating_button.hpp"

namespace od {

/// A chest event's button in the menu, with its progress. It brings its `ChestEventProgressEarnedController` along.
class ChestFloatingButtonBase : public CustomFloatingButton {
public:
    ChestEventManagerBase* Manager() const final { return _manager.Get(); }
    void UpdateFloatingButton() final;
    void OnCreate() final;

protected:
    ChestFloatingButtonBase(ChestEventManagerBase& manager, std::string caption, CustomButtonType type);

private:
    void UpdateNotifierVisibility() final { SetMarker(_manager->GetClaimable()); }
    float BarFill() const;

    Handle<ChestEventManagerBase> _manager;
};

class LevelChestFloatingButton final : public ChestFloatingButtonBase {
public:
    LevelChestFloatingButton();
};

class StarChestFloatingButton final : public ChestFloatingButtonBase {
public:
    StarChestFloatingButton();
};

/// Flies what a chest event has counted into its button, in its turn among the menu's rewards.
class ChestEventProgressEarnedController final : public MenuRewardsControllerBase {
public:
    explicit ChestEventProgressEarnedController(ChestFloatingButtonBase& button) : _floatingButton(button) {}

    MenuRewardKind Kind() const override;
    void OnCreate() override;

private:
    bool CountsLevels() const { return _floatingButton->Manager()->GetProgressItemType() == ProgressItemType::Level; }
    void Animate(const MenuData& data) override;
    void InstantAnimate(const MenuData& /*data*/) override { AnimationCompleted(); }
    void AnimationCompleted() override;

    Handle<ChestFloatingButtonBase> _floatingButton;
};

}  // namespace od
