#pragma once

#include "app/manager.hpp"
#include "binding/notifications/notification_provider.hpp"
#include "engine/scene/component.hpp"

namespace od {

/// The game's side of notifications: has every provider schedule its own when the game loses focus, and decides whether
/// the player may be asked for permission.
class NotificationManager final : public Component, public IManager {
public:
    /// The game's own popup is offered at most once.
    static bool CanAskForPermission();
    static bool IsNotificationAuthorized();
    static bool NotificationAsked();
    static void ShowNativePopup();

    void OnCreate() override;
    void OnRemoteConfigLoaded() override;

private:
    void OnApplicationPreFocus(bool hasFocus) const;

    std::vector<std::unique_ptr<ANotificationProvider>> _providers = CreateNotificationProviders();
};

}  // namespace od
