/*
 * Turns requests for banners into processes of the gameplay queue and plays each on the banner
 * registered for its id. The remote configuration supplies the priorities and moves the state to
 * `Idle`, but enqueuing waits for neither. When a process runs, the banner is prepared, then
 * played, and its end is reported through the process's callback.
 */
#include "ui/screens/hud/in_game_notification.hpp"

#include "app/common/nullable_json_parser.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/remote_config/remote_config_manager.hpp"
#include "ui/framework/queues/gameplay_process_queue.hpp"

namespace od {

InGameNotificationPriorities InGameNotificationPriorities::Read(const Data& data) {
    return {data.Or("ProgressiveEvent", 0), data.Or("WeeklyMissions", 0)};
}

void InGameNotificationManager::OnCreate() {
    Listen<EnqueueNotification>([this](const std::shared_ptr<INotificationData>& data) {
        if (data) OnEnqueueNotification(data);
    });
    auto* remote = sdk::MarketingSDK::RemoteConfig();
    // Requests are still served without a remote configuration, as their listener is already in
    // place; the state then stays `None` and the priorities keep their defaults.
    if (!remote) return;
    Listen(remote->OnLoadingCompleted, [this] {
        const std::string& json = InGameNotificationPrioritiesRemoteConfig::InGameNotificationPrioritiesConfigJson;
        _notificationPriorities =
            NullableJsonParser<InGameNotificationPriorities>::Parse(json, "InGameNotificationPrioritiesConfigJson")
                .value_or(InGameNotificationPriorities());
        const auto before = std::exchange(_state, InGameNotificationState::Idle);
        if (before != _state) Send<InGameNotificationStateChanged>(before, _state);
    });
}

void InGameNotificationManager::OnEnqueueNotification(const std::shared_ptr<INotificationData>& data) {
    const std::string id = EnumName(data->inGameNotificationId);
    const Handle<InGameNotification> banner = _notificationDictionary[data->inGameNotificationId];
    if (!banner) return Log::Error("No banner is registered for the in-game notification {}", id);
    // Captured by value, so the data lives on until the queue runs the process.
    const auto execute = [this, banner, data](bool instant, const Action& complete) {
        Play(*banner, *data, instant, complete);
    };
    Send<EnqueueGameplayProcess>({id, data->Priority(), execute});
}

void InGameNotificationManager::Play(InGameNotification& banner, const INotificationData& data, bool instant,
                                     const Action& complete) {
    banner.PrepareNotification(data);
    if (!instant) {
        // Subscribed before playing, so that a banner that ends at once is still heard. It stops
        // after one event, or a later showing of the same banner would call this `complete` again.
        const auto once = std::make_shared<Subscription>();
        *once = Listen(banner.NotificationCompleted, [once, complete] {
            once->Stop();
            complete();
        });
    }
    banner.PlayNotification(instant);
}

}  // namespace od
