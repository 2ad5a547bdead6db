/*
 * Checks which notifications are planned when the player leaves the game, and for what times. A
 * test sets up saves and remote values, then takes the focus away, which makes the providers
 * schedule, reads the plan and gives the focus back, which clears it. Each look at the plan is
 * therefore a complete departure and return. The last two tests cover the permission popup and the
 * attribution milestones, which are read from a log file.
 */
#include <sstream>

#include "app/saves/global_save_data.hpp"
#include "app/saves/notification_permission_request_save_data.hpp"
#include "binding/notifications/notification_manager.hpp"
#include "features/piggy_bank/piggy_bank_manager.hpp"
#include "features/wheel/wheel_save_data.hpp"
#include "gameplay/gameplay_signals.hpp"
#include "services/notifications/local_notification_center.hpp"
#include "support/game_test.hpp"

namespace od {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The game starts on 4 March at ten.
class NotificationProvidersTest : public test::GameTest {
protected:
    void StartGame(const test::LaunchOptions& options = {}, const Action& beforeStart = {}) {
        Launch(options, beforeStart);
        RunSeconds(8);
    }
    /// When those with that data are due once the game has been left, as "dd HH:mm".
    std::vector<std::string> TimesOf(std::string_view data) {
        // The plan exists only while the game is out of focus, so it has to be read before the
        // focus returns.
        SetFocus(false);
        std::vector<std::string> times;
        for (const Data& entry : Do("notifications")["scheduled"].Items()) {
            if (entry["data"].As<std::string>() != data) continue;
            EXPECT_EQ(entry["title"].As<std::string>(), "Orchardrop");
            // Keeps the text of the last match. A call that finds none leaves the earlier text in
            // place.
            body = entry["body"].As<std::string>();
            // For a time beginning "2027-03-04T19:00", the T at index 10 becomes a space, and the
            // 8 characters from index 8 are "04 19:00".
            times.push_back(entry["at"].As<std::string>().replace(10, 1, " ").substr(8, 8));
        }
        SetFocus(true);
        return times;
    }

    std::string body;
};

TEST_F(NotificationProvidersTest, RemindersCoverTwoWeeksSkipAnEveningTooNearAndAreClearedOnReturn) {
    StartGame();
    const auto times = TimesOf("ReminderNotification");
    ASSERT_THAT(times, SizeIs(14));
    EXPECT_EQ(times.front(), "04 19:00");
    EXPECT_EQ(times.back(), "17 19:00");
    EXPECT_THAT(body, testing::StartsWith("The orchard is ripe"));
    EXPECT_THAT(Do("notifications")["scheduled"].Items(), IsEmpty());

    // Six hours on it is past 16:00, too close to 19:00, so the first reminder moves to the next
    // evening. At ten in the morning the same day was still far enough off.
    MoveClock(6 * 3600);
    EXPECT_EQ(TimesOf("ReminderNotification").at(0), "05 19:00");
    GlobalSaveData::isNotificationEnabled = false;
    EXPECT_THAT(TimesOf("ReminderNotification"), IsEmpty());
}

TEST_F(NotificationProvidersTest, FewLivesAreAnnouncedWhenFullEvenThoughAnotherProvidersTimeIsBad) {
    StartGame({.remote = R"({"PlayerHealthCooldownInSeconds": 1800, "ReminderNotificationTime": "1900"})"});
    EXPECT_THAT(TimesOf("HealthNotification"), IsEmpty());
    // Two lives are left. The wait of 90 minutes from 10:00 to 11:30 covers three more at 1800
    // seconds each, which makes five.
    GlobalSaveData::Health.Use(GlobalSaveData::Health.Amount() - 2, {});
    EXPECT_THAT(TimesOf("HealthNotification"), ElementsAre("04 11:30"));
    EXPECT_THAT(TimesOf("ReminderNotification"), IsEmpty());
    // Each of the three calls above leaves the game once, and each departure reports the bad time
    // once without stopping the other providers.
    EXPECT_EQ(log.TakeErrors(R"("1900" is no time of day)"), 3);
}

TEST_F(NotificationProvidersTest, EachFeatureIsAnnouncedAtItsOwnTimesOnceItHasSomethingToOffer) {
    StartGame({.remote = test::ExampleConfig("all-features", R"({
        "TournamentUnlockConditionsJson": {"or": [{"and": [{"type": "2", "count": 0}]}]},
        "ProgressiveEventUnlockConditionsJson": {"or": [{"and": [{"type": "2", "count": 0}]}]},
        "WeeklyDailyRewardUnlockConditionsJson": {"or": [{"and": [{"type": "2", "count": 0}]}]},
        "WheelUnlockConditionsJson": {"or": [{"and": [{"type": "2", "count": 0}]}]},
        "PiggyBankUnlockConditionsJson": {"or": [{"and": [{"type": "2", "count": 0}]}]},
        "IsWheelNotificationActive": true, "FreeWheelSpinHours": 4,
        "IsDailyRewardNotificationActive": true, "DailyRewardNotificationDayCount": 2,
        "IsPiggyBankNotificationActive": true, "PiggyBankNotificationDayCount": 1,
        "IsTournamentJoinableNotificationActive": true, "TournamentJoinableNotificationDayCount": 2,
        "IsProgEventNotificationActive": true})"),
               .now = "2027-03-02T10:00:00"});  // a four-day event began at midnight
    EXPECT_THAT(TimesOf("DailyRewardNotification"), ElementsAre("03 10:00", "04 10:00"));
    EXPECT_THAT(TimesOf("TournamentJoinableNotification"), ElementsAre("02 15:00", "03 15:00"));
    // The event runs from the 2nd to the 5th. Its last day has a notification of its own, so the
    // daily ones stop on the 4th.
    EXPECT_THAT(TimesOf("ProgressiveEventNotification"), ElementsAre("02 12:00", "03 12:00", "04 12:00"));
    EXPECT_THAT(TimesOf("ProgressiveEventLastDayNotification"), ElementsAre("05 12:00"));
    // This looks at the text from the call just above. A brace left in it would mean a placeholder
    // that was not filled in.
    EXPECT_THAT(body, testing::AllOf(testing::StartsWith("Last day of "), testing::Not(testing::HasSubstr("{"))));

    EXPECT_THAT(TimesOf("WheelNotification"), IsEmpty());
    EXPECT_THAT(TimesOf("PiggyBankNotification"), IsEmpty());
    // A spin at 09:00 with 4 hours between free spins gives 13:00. Until there has been a spin,
    // nothing is announced.
    WheelSaveData::lastFreeSpinDate = DateTime(2027, 3, 2, 9);
    Find<PiggyBankManager>().AddLevelEndAmount(1'000'000);
    EXPECT_THAT(TimesOf("WheelNotification"), ElementsAre("02 13:00"));
    EXPECT_THAT(TimesOf("PiggyBankNotification"), ElementsAre("02 15:00"));
}

TEST_F(NotificationProvidersTest, ThePermissionPopupIsOfferedOnlyUntilItHasBeenShown) {
    // The center is replaced before the game starts, so the game meets the denied permission from
    // its first moment.
    StartGame({}, [] {
        Engine::Current().Install<services::NotificationCenter, services::LocalNotificationCenter>(
            services::PostPermission::Denied);
    });
    EXPECT_TRUE(NotificationManager::CanAskForPermission());
    NotificationPermissionRequestSaveData::notificationPermissionRequestAsked = true;
    // Even a month later the popup must not be offered again, so the refusal does not rest on a
    // waiting time.
    MoveClock(30 * 86400);
    EXPECT_FALSE(NotificationManager::CanAskForPermission());
}

TEST_F(NotificationProvidersTest, EachAttributionMilestoneIsSentOnce) {
    StartGame({.settings = test::ExampleConfig("all-modules")});
    // Totals rise one by one, as in play, so that each milestone is passed and then exceeded many
    // times. A milestone that fired for any total above it would far outnumber the counts below.
    for (int total = 1; total <= 240; ++total) {
        Send<WatermelonReached>(total);
        Send<TwoWatermelonsMerged>(total);
        Send<ProgressLevelReached>(total);
        if (total % 10 == 0) Send<PlayTimeReached>(total);
    }
    std::map<std::string, int> sent;
    std::istringstream lines(dataDir.Read("services/attribution.jsonl"));
    for (std::string line; std::getline(lines, line);) ++sent[Data::Parse(line, "line")["event"].As<std::string>()];
    // Comparing the whole map also fails on an event of any other name in the log.
    EXPECT_EQ(
        sent,
        (std::map<std::string, int>{
            {"watermelon_reached", 10}, {"two_watermelon_merge", 5}, {"level_completed", 15}, {"playtime_count", 6}}));
}

}  // namespace
}  // namespace od
