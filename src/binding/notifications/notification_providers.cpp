#include "app/app_manager.hpp"
#include "app/lives/player_health_manager.hpp"
#include "binding/notifications/notification_provider.hpp"
#include "binding/notifications/notification_remote_configs.hpp"
#include "sdk/core/time_manager.hpp"

namespace od {
namespace {

using Remote = NotificationRemoteConfigs;
using namespace NotificationUtils;

DateTime Now() {
    return sdk::TimeManager::GetSystemTime();
}

template <class Manager>
const Manager& Feature() {
    return AppManager::Instance()->Get<Manager>();
}

class HealthNotificationProvider final : public ANotificationProvider {
public:
    HealthNotificationProvider()
        : ANotificationProvider({NotificationType::max_health_refilled, NotificationPriority::Health,
                                 "LifeLocalNotificationText", "HealthNotification"}) {}

    void Generate() override {
        const auto& lives = Feature<PlayerHealthManager>();
        if (lives.CurrentHealth() > Remote::MinLifeLocalNotification) return;
        SendAt(Now().AddSeconds(lives.GetRemainingSecondsToGainAllHealth()));
    }
};

class ReminderNotificationProvider final : public ANotificationProvider {
public:
    /// It ranks with the lives, not at `NotificationPriority::Reminder`.
    ReminderNotificationProvider()
        : ANotificationProvider({NotificationType::daily_retention, NotificationPriority::Health,
                                 "ReminderNotificationText", "ReminderNotification"}) {}

    void Generate() override {
        if (!Remote::IsReminderNotificationActive) return;
        const DateTime today = GetDateTimeFromTimeOfDay(Remote::ReminderNotificationTime);
        if (Now().AddMinutes(Remote::ReminderNotificationMinIdleDuration) < today) SendAt(today);
        SendDaily(today.AddDays(1), std::int64_t{Remote::ReminderNotificationDayCount} - 1);
    }
};

}  // namespace

std::vector<std::unique_ptr<ANotificationProvider>> CreateNotificationProviders() {
    std::vector<std::unique_ptr<ANotificationProvider>> providers;
    providers.push_back(std::make_unique<HealthNotificationProvider>());
    providers.push_back(std::make_unique<ReminderNotificationProvider>());
    return providers;
}

}  // namespace od
