#pragma once

#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

/// Times of day are "HH:mm".
struct NotificationRemoteConfigs {
    /// The most lives with which the player is told when they are full again.
    OD_REMOTE_KEY(int, MinLifeLocalNotification, 2);

    OD_REMOTE_KEY(int, ReminderNotificationDayCount, 14);
    OD_REMOTE_KEY(std::string, ReminderNotificationTime, "19:00");
    /// Minutes that today's reminder must lie ahead.
    OD_REMOTE_KEY(int, ReminderNotificationMinIdleDuration, 180);
    OD_REMOTE_KEY(bool, IsReminderNotificationActive, true);

    OD_REMOTE_KEY(int, DailyRewardNotificationDayCount, 14);
    OD_REMOTE_KEY(std::string, DailyRewardNotificationTime, "10:00");
    OD_REMOTE_KEY(bool, IsDailyRewardNotificationActive, false);

    OD_REMOTE_KEY(bool, IsWheelNotificationActive, false);

    OD_REMOTE_KEY(int, PiggyBankNotificationDayCount, 14);
    OD_REMOTE_KEY(std::string, PiggyBankNotificationTime, "15:00");
    OD_REMOTE_KEY(bool, IsPiggyBankNotificationActive, false);

    OD_REMOTE_KEY(int, TournamentJoinableNotificationDayCount, 14);
    OD_REMOTE_KEY(std::string, TournamentJoinableNotificationTime, "15:00");
    OD_REMOTE_KEY(bool, IsTournamentJoinableNotificationActive, false);

    OD_REMOTE_KEY(bool, IsProgEventNotificationActive, false);
    OD_REMOTE_KEY(std::string, ProgEventNotificationTime, "12:00");

    OD_REMOTE_KEY(int, NotificationPermissionRequestIntervalHours, 24);
};

}  // namespace od
