/*
 * Puts the wheel's button on the menu, with a marker while a free spin waits and a footer chosen
 * from the manager's state.
 */
#pragma once

#include "features/wheel/wheel_manager.hpp"
#include "ui/screens/hud/custom_floating_button.hpp"

namespace od {

/// Offers the free spin, or counts down to it.
class WheelFloatingButton final : public CustomFloatingButton {
public:
    WheelFloatingButton() : CustomFloatingButton({"icons/wheel", "Wheel/Caption", CustomButtonType::Wheel}) {}

    IUnlockable* Manager() const override { return _wheelManager.Get(); }
    void UpdateFloatingButton() override;
    void OnEnable() override;

private:
    void OnRemoteConfigLoaded() override;
    void UpdateNotifierVisibility() override { SetMarker(_wheelManager->IsFreeSpinAvailable()); }

    // Empty until OnRemoteConfigLoaded has run; OnEnable checks for that.
    Handle<WheelManager> _wheelManager;
};

}  // namespace od
