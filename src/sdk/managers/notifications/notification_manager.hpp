#pragma once

#include <map>
#include <string>

#include "sdk/core/manager_base.hpp"

namespace od::sdk {

/// Local notifications and push messages.
class NotificationManager final : public ManagerBase {
public:
    NotificationManager() : ManagerBase(ManagerInitializeTime::ConsentResult) {}

    void Initialize(bool /*dataSharable*/, bool /*isFirstSession*/, DateTime /*firstSessionTime*/) override {}
    void SetRemoteValues() {}

    /// The push registration token; a secret.
    Event<std::string> OnTokenReceived;
    Event<std::map<std::string, std::string>> OnMessageReceived;
};

}  // namespace od::sdk
