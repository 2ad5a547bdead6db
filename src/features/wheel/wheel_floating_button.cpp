#include "features/wheel/wheel_floating_button.hpp"

#include "app/app_manager.hpp"
#include "features/wheel/wheel_remote_config.hpp"

namespace od {

void WheelFloatingButton::OnRemoteConfigLoaded() {
    _wheelManager = AppManager::Instance()->Get<WheelManager>();
    Listen<WheelSpinStateChanged>([this] { UpdateFloatingButton(); });
    CustomFloatingButton::OnRemoteConfigLoaded();
}

void WheelFloatingButton::OnEnable() {
    CustomFloatingButton::OnEnable();
    // The manager finds its first state after the remote values have loaded, and does not announce it.
    if (_wheelManager) UpdateFloatingButton();
}

void WheelFloatingButton::UpdateFloatingButton() {
    CustomFloatingButton::UpdateFloatingButton();
    if (_wheelManager->IsFreeSpinAvailable()) {
        UseClaimFooter();
    } else if (WheelRemoteConfig::WheelShowTimerInMenu) {
        UseCountdownFooter(_wheelManager->CountdownDate());
    } else {
        HideFooter();
    }
}

}  // namespace od
