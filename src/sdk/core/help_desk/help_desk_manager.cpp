/*
 * Connects one support platform to the rest of the SDK: platform events go out through the
 * manager's own, while push tokens, push messages and the player's id go in. The constructor does
 * this wiring before Initialize starts the platform, so the platform can receive a token or an id
 * field while still uninitialized.
 */
#include "sdk/core/help_desk/help_desk_manager.hpp"

#include <fmt/core.h>
#include <typeinfo>

#include "sdk/adapters/dummy/dummy_help_desk_platform.hpp"
#include "sdk/core/identity/user_utils.hpp"
#include "sdk/core/modules/platforms.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/core/settings.hpp"
#include "sdk/managers/notifications/notification_manager.hpp"

namespace od::sdk {
namespace {

constexpr const char* kSingleLineField = "sl";

}  // namespace

HelpDeskManager::HelpDeskManager(NotificationManager& notifications)
    : _platform(CreatePlatform<HelpDeskPlatformBase, DummyHelpDeskPlatform>(ModuleType::HelpDesk)) {
    SDKLog::Info("Help Desk Manager created.", ".ctor");
    Forward(_platform->OnHandleHelpshiftEvent, OnHandleHelpshiftEvent);
    Forward(_platform->OnAuthenticationFailed, OnAuthenticationFailed);
    RelayPushMessages(notifications);
    // The handler reads the id afresh, so the same field is sent again with the new value.
    Listen(UserUtils::OnUserIdChangedTempToConstant, [this] { TagUserId(); });
    TagUserId();
}

void HelpDeskManager::Initialize(bool dataSharable, bool /*isFirstSession*/, DateTime /*firstSessionTime*/) {
    SDKLog::Info("Initializing Help Desk Manager.");
    _platform->Initialize(dataSharable);
    // Sent after the platform's own initialization, unlike the user id, which the constructor has
    // already sent.
    AddCustomIssueField("environment", kSingleLineField, Settings::Get().SelectedQorvaneBackendServerName);
}

bool HelpDeskManager::IsDummy() const {
    const auto* platform = _platform.get();
    // The dereference matters: typeid then looks at the object's dynamic type, whereas the
    // pointer's type would never match.
    return typeid(*platform) == typeid(DummyHelpDeskPlatform);
}

void HelpDeskManager::OnDataSharableChanged(bool dataSharable) {
    // A change that comes before initialization is dropped here; Initialize gets the value as its
    // own argument.
    if (IsInitialized()) _platform->DataSharableChanged(dataSharable);
}

void HelpDeskManager::RelayPushMessages(NotificationManager& notifications) {
    Listen(notifications.OnTokenReceived, [this](const std::string& token) {
        _platform->OnTokenReceived(token);
        SDKLog::Info("Remote Notification token received.", "NotificationManagerOnTokenReceived");
    });
    Listen(notifications.OnMessageReceived, [this](const Texts& pushData) {
        _platform->OnMessageReceived(pushData);
        for (const auto& [key, value] : pushData) {
            SDKLog::Info(fmt::format("Remote Notification message received. key: {} value: {}", key, value),
                         "NotificationManagerOnMessageReceived");
        }
    });
}

void HelpDeskManager::TagUserId() {
    AddCustomIssueField("user_id", kSingleLineField, UserUtils::UserId());
}

}  // namespace od::sdk
