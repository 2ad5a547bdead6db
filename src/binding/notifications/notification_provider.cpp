/*
 * Turns times of day into dates and hands finished notifications to the SDK. A provider gets a
 * date from NotificationUtils, then passes it to SendAt, or to SendDaily, which calls SendAt once
 * for each day. Title and body are translated when the notification is scheduled, not when it is
 * delivered.
 */
#include "binding/notifications/notification_provider.hpp"

#include <fmt/core.h>

#include "app/common/app_log.hpp"
#include "app/localization/localization_helper.hpp"
#include "engine/core/strings.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/time_manager.hpp"
#include "sdk/managers/notifications/notification_manager.hpp"

namespace od {

DateTime NotificationUtils::GetDateTimeFromTimeOfDay(std::string_view text) {
    const auto pieces = Split(text, ':');
    const int hour = ParseNumber<int>(Trim(pieces[0])).value_or(0);
    // A text without a colon gets minute -1, so the range check below rejects it. "19:xx" reads as
    // 19:00, while "24:00" throws.
    const int minute = pieces.size() < 2 ? -1 : ParseNumber<int>(Trim(pieces[1])).value_or(0);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) {
        throw std::invalid_argument(fmt::format(R"("{}" is no time of day)", text));
    }
    return sdk::TimeManager::ChangeTime(sdk::TimeManager::GetSystemTime(), hour, minute, 0);
}

DateTime NotificationUtils::GetNextAvailableNotificationDate(std::string_view text) {
    const DateTime today = GetDateTimeFromTimeOfDay(text);
    // At 16:00, "15:00" gives tomorrow and "17:00" gives today.
    return sdk::TimeManager::GetSystemTime() > today ? today.AddDays(1) : today;
}

void ANotificationProvider::SendAt(DateTime time, std::string_view messageKey, std::string data) const {
    std::string body = LocalizationHelper::GetNotificationTranslation(messageKey);
    LocalizationHelper::ApplyLocalizationParams(body);
    sdk::MarketingSDK::NotificationManager()->SendNotification(
        {.title = LocalizationHelper::GetNotificationTranslation("NotificationTitle"),
         .body = body,
         .deliveryTime = time,
         .data = std::move(data),
         .priority = static_cast<int>(_description.priority)});
    AppLog::Debug(fmt::format("Notification is set at {} with text ({})", sdk::DeliveryTimeText(time), body),
                  "LogNotificationText");
}

void ANotificationProvider::SendDaily(DateTime first, std::int64_t count) const {
    constexpr std::int64_t kMostDays = 366;
    // A count of zero or less sends nothing, so callers may pass a difference that has gone
    // negative.
    for (int day = 0; day < std::min(count, kMostDays); ++day) SendAt(first.AddDays(day));
}

}  // namespace od
