/*
 * Answers no while the wheel's manager is absent or locked, so an advert spin alone never opens
 * the popup.
 */
#include "features/wheel/wheel_popup_enforcer.hpp"

#include "app/app_manager.hpp"
#include "features/wheel/wheel_manager.hpp"

namespace od {

bool WheelPopupEnforcer::CanEnforcePopup() const {
    const auto* wheel = AppManager::Instance()->Find<WheelManager>();
    return wheel && !wheel->Locked() && wheel->IsFreeSpinAvailable();
}

}  // namespace od
