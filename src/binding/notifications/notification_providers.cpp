/*
 * Decides which notifications each feature gives rise to, and for when. A provider's Generate
 * first looks at its remote values, the state of its feature or both, returns early if nothing is
 * due, and otherwise works out dates for SendAt or SendDaily of the base class. The providers keep
 * no state of their own between runs: each run reads the managers and the remote values anew.
 * CreateNotificationProviders builds the list that the notification manager walks.
 */
#include "app/app_manager.hpp"
#include "app/lives/player_health_manager.hpp"
#include "binding/notifications/notification_provider.hpp"
#include "binding/notifications/notification_remote_configs.hpp"
#include "features/daily_rewards/weekly_daily_reward_manager.hpp"
#include "features/piggy_bank/piggy_bank_manager.hpp"
#include "features/progressive_event/progressive_event_manager.hpp"
#include "features/tournament/tournament_manager.hpp"
#include "features/wheel/wheel_manager.hpp"
#include "sdk/core/time_manager.hpp"

namespace od {
namespace {

using Remote = NotificationRemoteConfigs;
using namespace NotificationUtils;

DateTime Now() {
    return sdk::TimeManager::GetSystemTime();
}

// The manager is looked up at each call, so building a provider does not touch the manager it will
// ask later.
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
        // With a limit of 2, a player with 3 lives gets nothing, and one with 2 gets a single
        // notification for the moment the last missing life is back.
        if (lives.CurrentHealth() > Remote::MinLifeLocalNotification) return;
        SendAt(Now().AddSeconds(lives.GetRemainingSecondsToGainAllHealth()));
    }
};

class WheelNotificationProvider final : public ANotificationProvider {
public:
    WheelNotificationProvider()
        : ANotificationProvider(
              {NotificationType::wheel, NotificationPriority::Wheel, "WheelNotificationText", "WheelNotification"}) {}

    void Generate() override {
        const auto& wheel = Feature<WheelManager>();
        if (!Remote::IsWheelNotificationActive || wheel.Locked()) return;
        // A spin that is free already, or will be in less than a second, needs no notice. The
        // check also keeps a date in the past from being scheduled.
        if (wheel.NextFreeSpinDate() >= Now().AddSeconds(1)) SendAt(wheel.NextFreeSpinDate());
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
        // This stays today's date even when the time has passed, because the days that follow are
        // counted from it.
        const DateTime today = GetDateTimeFromTimeOfDay(Remote::ReminderNotificationTime);
        // With a reminder at 19:00 and a minimum of 180 minutes, leaving at 15:00 gives 18:00, so
        // today's reminder is sent. Leaving at 16:00 gives exactly 19:00, and today is skipped.
        if (Now().AddMinutes(Remote::ReminderNotificationMinIdleDuration) < today) SendAt(today);
        // Today uses up one of the days whether or not its reminder was sent: a count of 14 leaves
        // 13 from tomorrow on. The subtraction runs in 64 bits, so even the lowest int cannot
        // overflow.
        SendDaily(today.AddDays(1), std::int64_t{Remote::ReminderNotificationDayCount} - 1);
    }
};

class DailyRewardNotificationProvider final : public ANotificationProvider {
public:
    DailyRewardNotificationProvider()
        : ANotificationProvider({NotificationType::daily_reward, NotificationPriority::DailyReward,
                                 "DailyRewardNotificationText", "DailyRewardNotification"}) {}

    void Generate() override {
        // The switch is tested first, so the manager is not looked up at all while the switch is
        // off.
        if (!Remote::IsDailyRewardNotificationActive || Feature<WeeklyDailyRewardManager>().Locked()) return;
        // The full number of days is sent whether the first falls on today or tomorrow.
        SendDaily(GetNextAvailableNotificationDate(Remote::DailyRewardNotificationTime),
                  Remote::DailyRewardNotificationDayCount);
    }
};

class PiggyBankNotificationProvider final : public ANotificationProvider {
public:
    PiggyBankNotificationProvider()
        : ANotificationProvider({NotificationType::piggy_bank, NotificationPriority::PiggyBank,
                                 "PiggyBankNotificationText", "PiggyBankNotification"}) {}

    void Generate() override {
        // The state at the moment of leaving decides for the whole series of days.
        if (!Remote::IsPiggyBankNotificationActive || !Feature<PiggyBankManager>().IsClaimable()) return;
        SendDaily(GetNextAvailableNotificationDate(Remote::PiggyBankNotificationTime),
                  Remote::PiggyBankNotificationDayCount);
    }
};

class TournamentNotificationProvider final : public ANotificationProvider {
public:
    TournamentNotificationProvider()
        : ANotificationProvider({NotificationType::tournament_joinable, NotificationPriority::Tournament,
                                 "TournamentJoinableNotificationText", "TournamentJoinableNotification"}) {}

    void Generate() override {
        if (!Remote::IsTournamentJoinableNotificationActive || !Feature<TournamentManager>().IsTournamentJoinable())
            return;
        SendDaily(GetNextAvailableNotificationDate(Remote::TournamentJoinableNotificationTime),
                  Remote::TournamentJoinableNotificationDayCount);
    }
};

class ProgressiveEventNotificationProvider final : public ANotificationProvider {
public:
    ProgressiveEventNotificationProvider()
        : ANotificationProvider({NotificationType::progressive_event, NotificationPriority::ProgressiveEvent,
                                 "ProgEventNotificationText", "ProgressiveEventNotification"}) {}

    void Generate() override {
        const auto& event = Feature<ProgressiveEventManager>();
        if (!Remote::IsProgEventNotificationActive || event.Locked() || event.IsEventCompleted()) return;
        const DateTime first = GetNextAvailableNotificationDate(Remote::ProgEventNotificationTime);
        const DateTime lastDay = event.GetEndTime().AddDays(-1);
        // The plain text covers the days before the last one. If the event ends on the 10th at
        // 00:00, lastDay is the 9th at 00:00; from the 5th at 12:00 that is 3.5 days, rounded up
        // to 4, so it goes out from the 5th to the 8th.
        SendDaily(first, std::chrono::ceil<std::chrono::days>(lastDay - first).count());
        // The date comes from the last day and the time of day from the series, so this text
        // arrives at the usual hour, with a message key and data of its own.
        SendAt(lastDay.Date() + first.TimeOfDay(), "ProgEventLastDayNotificationText",
               "ProgressiveEventLastDayNotification");
    }
};

}  // namespace

// A provider runs only if it is added here, since the manager calls just what this list holds.
std::vector<std::unique_ptr<ANotificationProvider>> CreateNotificationProviders() {
    std::vector<std::unique_ptr<ANotificationProvider>> providers;
    providers.push_back(std::make_unique<HealthNotificationProvider>());
    providers.push_back(std::make_unique<WheelNotificationProvider>());
    providers.push_back(std::make_unique<ReminderNotificationProvider>());
    providers.push_back(std::make_unique<DailyRewardNotificationProvider>());
    providers.push_back(std::make_unique<PiggyBankNotificationProvider>());
    providers.push_back(std::make_unique<TournamentNotificationProvider>());
    providers.push_back(std::make_unique<ProgressiveEventNotificationProvider>());
    return providers;
}

}  // namespace od
