#pragma once

#include "ui/framework/queues/popup_enforcer.hpp"
#include "ui/screens/hud/custom_floating_button.hpp"

// The two ways from the menu to the daily reward popup.

namespace od {

/// Says "Claim" while today's chest waits, and counts down to tomorrow's after that.
class DailyRewardFloatingButton final : public CustomFloatingButton {
public:
    DailyRewardFloatingButton()
        : CustomFloatingButton({"icons/calendar", "DailyReward/Caption", CustomButtonType::DailyReward}) {}

    IUnlockable* Manager() const override;
    void UpdateFloatingButton() override;
    void OnCreate() override;

private:
    void UpdateNotifierVisibility() override;
};

/// Opens the calendar in a day's first session, if today's chest is unclaimed. On the day of the install it waits for
/// the second.
class DailyRewardPopupEnforcer final : public APopUpEnforcer {
public:
    DailyRewardPopupEnforcer() : APopUpEnforcer(PopupEnforcerPriority::DailyReward, ScreenId::DailyRewardPopup) {}

    void OnCreate() override { RegisterWhenRemoteConfigLoaded(); }
    bool CanEnforcePopup() const override;
};

}  // namespace od
