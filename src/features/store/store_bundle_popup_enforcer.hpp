#pragma once

#include "ui/framework/queues/popup_enforcer.hpp"

namespace od {

/// Offers a bundle in mid-level, on the second and the fifth progress level gained since the game was started.
class StoreBundlePopupEnforcer final : public APopUpEnforcer {
public:
    StoreBundlePopupEnforcer() : APopUpEnforcer(PopupEnforcerPriority::StoreBundle, ScreenId::StoreBundlePopup) {}
    void OnCreate() override;
    bool CanEnforcePopup() const override;

private:
    WindowPropertiesPtr GetWindowProperties() const override;
    int LevelsGained() const;

    int _startingLevel = 0;
};

}  // namespace od
