#pragma once

#include "app/signals/screen_id.hpp"
#include "engine/scene/component.hpp"
#include "ui/framework/screens/screen_properties.hpp"

namespace od {

/// Lower is asked first.
enum class PopupEnforcerPriority { DailyReward, LimitedOffer, Wheel, Tournament, TournamentJoinable, StoreBundle };

/// The rule by which a popup opens by itself.
class IPopupEnforcer {
public:
    virtual ~IPopupEnforcer() = default;
    virtual bool CanEnforcePopup() const = 0;
    virtual PopupEnforcerPriority PopupPriority() const = 0;
    virtual void ForcePopup() = 0;
};

/// An enforcer answers `CanEnforcePopup` and says, in `OnCreate`, when it registers.
class APopUpEnforcer : public Component, public IPopupEnforcer {
public:
    APopUpEnforcer(PopupEnforcerPriority priority, ScreenId screenId) : _priority(priority), _screenId(screenId) {}

    PopupEnforcerPriority PopupPriority() const final { return _priority; }
    void ForcePopup() final;
    void OnDestroy() final { UnRegisterForcePopup(); }

protected:
    virtual WindowPropertiesPtr GetWindowProperties() const { return nullptr; }
    void RegisterForcePopup();
    void UnRegisterForcePopup();
    void RegisterWhenRemoteConfigLoaded();
    /// On every change from a level to the menu.
    void RegisterAfterEachLevel();

private:
    PopupEnforcerPriority _priority;
    ScreenId _screenId;
};

}  // namespace od
