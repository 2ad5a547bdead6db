#pragma once

#include "ui/framework/screens/popup_base.hpp"

namespace od {

/// Explains what notifications are for before the system asks its own question.
class NotificationPermissionRequestPopup final : public PopupBase<> {
public:
    void OnCreate() override;

private:
    void BuildView();
    void On_UIOpen() override;

    Handle<CustomButton> _allowButton;
    Handle<CustomButton> _denyButton;
};

}  // namespace od
