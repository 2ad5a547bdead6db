#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/enum_names.hpp"
#include "sdk/core/manager_base.hpp"

namespace od::sdk {

OD_ENUM(PermissionStatus, NotDetermined = 0, Denied = 1, Authorized = 2, Provisional = 3, Ephemeral = 4,
        RequestPending = 5);

struct NotificationInfo {
    std::optional<int> Id;
    std::string Data;
};

/// Local notifications and push messages.
class NotificationManager final : public ManagerBase {
public:
    NotificationManager() : ManagerBase(ManagerInitializeTime::ConsentResult) {}

    void Initialize(bool /*dataSharable*/, bool /*isFirstSession*/, DateTime /*firstSessionTime*/) override {}
    void SetRemoteValues() {}
    /// The notification by which the player last opened the game.
    std::optional<NotificationInfo> GetLastNotificationInfo() const { return std::nullopt; }

    Event<PermissionStatus> OnPermissionChanged;
    /// The push registration token; a secret.
    Event<std::string> OnTokenReceived;
    Event<std::map<std::string, std::string>> OnMessageReceived;
};

}  // namespace od::sdk
