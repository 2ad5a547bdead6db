/*
 * Drives the weekly and the monthly reward calendar in a running game and judges them by what they
 * leave behind: chests in the chest manager, saved reward states, log text and the controls on
 * screen. A test sets its calendars through remote values at launch, moves the clock with PassDays
 * and then claims. What an earlier session stored reaches the next one through the shared data
 * directory, so PlayEarlierSession has to come before Start. The two calendars count differently:
 * a missed day sends the week back to its first day, while the month runs on for 30 days whether
 * or not the player comes.
 */
#include <fmt/core.h>

#include "app/signals/feature_signals.hpp"
#include "features/chests/chest_manager.hpp"
#include "features/daily_rewards/monthly_daily_reward_manager.hpp"
#include "features/daily_rewards/weekly_daily_reward_manager.hpp"
#include "support/game_process.hpp"
#include "support/game_test.hpp"

namespace od::test {
namespace {

using testing::ElementsAre;

constexpr double kDay = 24 * 60 * 60;

/// Both calendars running, with milestones on days 5 and 10. `more` begins with a comma.
std::string Calendars(std::string_view more = "") {
    // The object is left open here and closed after `more`, so a test can append keys of its own.
    // The lists inside it are JSON stored as strings within JSON, hence the escaped quotes; a list
    // passed in through `more` needs the same escaping.
    return R"({"WeeklyDailyRewardAvailable": true, "MonthlyDailyRewardAvailable": true,
        "MonthlyDailyRewardUnlockConditionsJson": "{\"or\":[{\"and\":[{\"type\":\"2\",\"count\":0}]}]}",
        "MonthlyDailyRewardDataJson": "[{\"day\":5},{\"day\":10}]")" +
           std::string(more) + "}";
}

class DailyRewardsTest : public GameTest {
protected:
    // Options passed by a test replace the default whole, they are not merged with it: Start({})
    // launches without the calendars, and a test that wants one more key has to call Calendars()
    // itself.
    void Start(const LaunchOptions& options = {.remote = Calendars()}) {
        Launch(options);
        WaitFor("MenuWindow");
    }
    WeeklyDailyRewardManager& Weekly() { return Find<WeeklyDailyRewardManager>(); }
    MonthlyDailyRewardManager& Monthly() { return Find<MonthlyDailyRewardManager>(); }
    std::size_t ChestCount() { return Find<ChestManager>().SavedChests().size(); }
    // The clock jumps while the game is out of focus, as it does for a player who comes back
    // later, and the frames afterwards let the managers react. Negative days set the clock back,
    // and 0 is just a return on the same day.
    void PassDays(int days) {
        SetFocus(false);
        MoveClock(days * kDay);
        SetFocus(true);
        RunFrames();
    }
    /// The day of the week that paid, from 1; 0 when none did.
    int ClaimToday() {
        // CurrentRewardDay counts from 0 and ClaimReward from 1, hence the + 1. Success is read
        // from the number of saved chests, so a refused claim gives 0 whatever day is current. On
        // the first visit the current day is 0, day 1 is claimed, one chest is added and the
        // result is 1.
        const std::size_t before = ChestCount();
        Weekly().ClaimReward(Weekly().CurrentRewardDay() + 1);
        return ChestCount() > before ? Weekly().CurrentRewardDay() + 1 : 0;
    }
    // Uses the fixture's data directory, so the launch that follows finds this session's saves.
    // The process is gone when the function returns, and the two do not overlap.
    void PlayEarlierSession(const LaunchOptions& options) {
        GameProcess earlier(dataDir.Path(), options);
        earlier.WaitFor("MenuWindow");
        earlier.Quit();
    }
};

TEST_F(DailyRewardsTest, AMonthWithMissedDaysAndAClockSetBack) {
    Start();
    struct Visit {
        int daysLater;
        int pays;
    };
    // Each row moves on from the one before. Counted from the start, the first week fills days 0
    // to 6 and the next begins on day 7. Day 9 is missed, so day 10 pays 1 again, and day 12 pays
    // 3. The clock then goes back to 11 and 10 and on to 12, all claimed already, so nothing is
    // paid; day 13 carries the run on with 4 instead of breaking it.
    const Visit visits[] = {
        {0, 1},  {0, 0},  {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7},  // a full week; once a day
        {1, 1},  {1, 2},                                                   // the next begins
        {2, 1},  {1, 2},  {1, 3},                                          // a missed day
        {-1, 0}, {-1, 0}, {2, 0}, {1, 4},                                  // back over claimed days, and on again
        {9, 1},  {1, 2},  {6, 1},                                          // long absences
    };
    for (int step = 0; const auto& [daysLater, pays] : visits) {
        PassDays(daysLater);
        EXPECT_EQ(ClaimToday(), pays) << "visit " << step++;
    }
}

TEST_F(DailyRewardsTest, AMilestonePaysOneLargeChestOnceAndIsLostWithItsMonth) {
    Start();
    PassDays(5);
    // Compared as exact text, so the order of the keys and the spacing of the stored JSON count
    // too. After five days milestone 5 cannot be claimed yet; that takes one day more.
    EXPECT_EQ(*MonthlyDailyRewardSaveData::rewardStatesJson,
              R"([{"DailyRewardState":2,"Index":5},{"DailyRewardState":1,"Index":10}])");
    EXPECT_FALSE(Monthly().GetMonthlyIsClaimable(5));
    PassDays(1);
    EXPECT_TRUE(Monthly().GetMonthlyIsClaimable(5));
    // 10 is a milestone that has not been reached, while 3 and 0 are days without one.
    for (const int day : {10, 3, 0}) EXPECT_FALSE(Monthly().GetMonthlyIsClaimable(day)) << day;

    // One claim in four pays: the second 5 is already claimed, and 3 and -1 name no milestone. The
    // single large chest below proves both.
    for (const int day : {5, 5, 3, -1}) Monthly().ClaimReward(day);
    EXPECT_THAT(Find<ChestManager>().SavedChests(),
                ElementsAre(testing::Property(&SavedChest::Type, ChestType::Large)));
    // From day 6 back to day 2, then on to day 29, the last of the month.
    PassDays(-4);
    PassDays(27);
    EXPECT_FALSE(Monthly().GetMonthlyIsClaimable(5)) << "setting the clock back must not renew it";
    EXPECT_TRUE(Monthly().GetMonthlyIsClaimable(10));
    // Day 30 opens a new month. The count returns to 0, milestone 5 lies ahead again, and
    // milestone 10, which was claimable a day earlier, goes uncollected.
    PassDays(1);
    EXPECT_EQ(Monthly().CurrentRewardDay(), 0);
    EXPECT_EQ(Monthly().GetMonthlyNthDaysRewardState(5), DailyRewardState::Future);
}

TEST_F(DailyRewardsTest, AWeekThatGrewStartsAgainAndAnEmptyOneIsTheBuiltInWeek) {
    // The first session runs with a week of a single day. The second is given an empty list and
    // must show seven days, with the states resized to match and day 1 still payable.
    PlayEarlierSession({.remote = Calendars(R"(, "WeeklyDailyRewardDataJson":
        "[{\"chestType\":0,\"chestRewardData\":{\"slots\":[{\"amount\":5}]}}]")")});
    Start({.remote = Calendars(R"(, "WeeklyDailyRewardDataJson": "[]", "IsDailyGiftFirstSessionPopup": false)")});
    EXPECT_EQ(WeeklyDailyRewardSaveData::rewardStates->size(), 7u);
    EXPECT_EQ(ClaimToday(), 1);
}

/// A day of the week, as the remote list gives it, that grants nothing, and why it is refused.
struct EmptyDay {
    // One JSON object with its quotes already escaped, because it is placed inside a list that is
    // itself a JSON string.
    const char* day;
    const char* refusal;
};

class WeekThatGrantsNothing : public DailyRewardsTest, public testing::WithParamInterface<EmptyDay> {};

TEST_P(WeekThatGrantsNothing, IsTheBuiltInWeek) {
    // The braces between the square brackets are the format's one placeholder. Those within the
    // day arrive as an argument, which fmt does not parse, so they need no doubling.
    Start({.remote = Calendars(fmt::format(R"(, "WeeklyDailyRewardDataJson": "[{}]",
        "IsDailyGiftFirstSessionPopup": false)",
                                           GetParam().day))});
    EXPECT_EQ(WeeklyDailyRewardSaveData::rewardStates->size(), 7u);
    // The seven days alone would not tell which check refused the list, so the log must hold both
    // the name of the ignored value and the reason for this case.
    EXPECT_THAT(log.Text(), testing::HasSubstr("Ignoring WeeklyDailyRewardDataJson"));
    EXPECT_THAT(log.Text(), testing::HasSubstr(GetParam().refusal));
}

constexpr const char* kGrantsNothing = "expected at least 1, or the reward grants nothing";
// The cases are a negative amount, an amount of zero, a list of slots that is empty and a chest
// without reward data. The last two share one refusal.
INSTANTIATE_TEST_SUITE_P(
    DailyRewardsTest, WeekThatGrantsNothing,
    testing::Values(
        EmptyDay{R"({\"chestType\":1000,\"chestRewardData\":{\"slots\":[{\"itemType\":0,\"amount\":-100}]}})",
                 kGrantsNothing},
        EmptyDay{R"({\"chestType\":1000,\"chestRewardData\":{\"slots\":[{\"itemType\":0,\"amount\":0}]}})",
                 kGrantsNothing},
        EmptyDay{R"({\"chestType\":1000,\"chestRewardData\":{\"slots\":[]}})", "expected a slot"},
        EmptyDay{R"({\"chestType\":0})", "expected a slot"}));

TEST_F(DailyRewardsTest, SwitchedOffTheWeekLocksAtOnceAndTheMonthAtItsEnd) {
    PlayEarlierSession({.remote = Calendars()});
    // Launched without the calendars, on the saves of a session that had them. The week locks at
    // once, but the month already begun stays open until its 30 days are over.
    Start({});
    EXPECT_TRUE(Weekly().Locked());
    EXPECT_FALSE(CanTap("dailyRewardButton"));
    EXPECT_FALSE(Monthly().Locked());
    PassDays(30);
    EXPECT_TRUE(Monthly().Locked());
}

TEST_F(DailyRewardsTest, ThePopupOffersOnlyWhatIsDueAndDoesNotPileUpButtons) {
    Start({.remote = Calendars(R"(, "IsDailyGiftFirstSessionPopup": false)")});
    // Six days away put the week back on day 1 and make milestone 5 claimable, so these are the
    // two rewards on offer next to the two ways of closing the popup.
    PassDays(6);
    RunSeconds(2);
    for (int opening = 0; opening < 2; ++opening) {
        Tap("dailyRewardButton");
        WaitFor("DailyRewardPopup");
        EXPECT_THAT(Controls(), testing::UnorderedElementsAre("closeButton", "closingBackPanel", "day1", "milestone5"));
        EXPECT_EQ(Root().Find("milestones")->ChildCount(), 2);
        // Closed after the first look only, so the second pass checks a popup that was opened
        // again, and leaves it open for the claim below.
        if (opening == 0) Tap("closeButton");
        RunSeconds(1);
    }
    Tap("day1");
    RunSeconds(2);
    Tap("openButton");
    RunSeconds(2);
    Tap("claimButton");
    ASSERT_TRUE(RunUntil([&] { return CanTap("dailyRewardButton"); }));
    Tap("dailyRewardButton");
    WaitFor("DailyRewardPopup");
    EXPECT_FALSE(CanTap("day1"));
}

TEST_F(DailyRewardsTest, ThePopupOpensByItselfInTheSecondSessionAndThenInEachDaysFirst) {
    const std::pair<const char*, bool> sessions[] = {{"2027-03-04T10:00:00", false},
                                                     {"2027-03-04T11:00:00", true},
                                                     {"2027-03-04T12:00:00", false},
                                                     {"2027-03-05T09:00:00", true},
                                                     {"2027-03-05T10:00:00", false}};
    // The sessions share one data directory and none of them claims, so day 1 stays due and being
    // able to tap it shows that the popup has opened. The second session forces it although the
    // day is the same; after that it takes a new date.
    for (const auto& [now, isForced] : sessions) {
        GameProcess game(dataDir.Path(), {.remote = Calendars(), .now = now});
        game.RunSeconds(9);
        EXPECT_EQ(game.CanTap("day1"), isForced) << now;
        game.Quit();
    }
}

}  // namespace
}  // namespace od::test
