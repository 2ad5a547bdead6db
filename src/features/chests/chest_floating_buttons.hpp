#pragma once

#include "features/chests/chest_event_manager.hpp"
#include "ui/screens/hud/custom_floating_button.hpp"
#include "ui/screens/hud/floating_button_reward_controller.hpp"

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
class ChestEventProgressEarnedController final : public FloatingButtonRewardController {
public:
    explicit ChestEventProgressEarnedController(ChestFloatingButtonBase& button)
        : FloatingButtonRewardController(button), _event(button.Manager()) {}

    MenuRewardKind Kind() const override;
    void OnCreate() override;

private:
    bool CountsLevels() const { return _event->GetProgressItemType() == ProgressItemType::Level; }

    Handle<ChestEventManagerBase> _event;
};

}  // namespace od
