#pragma once

#include "ui/framework/queues/popup_enforcer.hpp"

namespace od {

/// Opens the wheel when a free spin is waiting.
class WheelPopupEnforcer final : public APopUpEnforcer {
public:
    WheelPopupEnforcer() : APopUpEnforcer(PopupEnforcerPriority::Wheel, ScreenId::WheelPopup) {}
    void OnCreate() override { RegisterWhenRemoteConfigLoaded(); }
    bool CanEnforcePopup() const override;
};

}  // namespace od
