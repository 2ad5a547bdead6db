/*
 * Runs the event from unlocking to its last mission: progress fills a mission, what is left over
 * carries into the next, and rewards arrive through banners, popups and opened chests. Tests open
 * it by launching with conditions that are met at once or by calling Unlock, often with a short
 * ladder in place of the built-in list. Progress comes in two ways: AddInGameProgressAndCheck
 * works at once, while AddAtLevelEnd goes through signals and lets the menu present the result.
 * Several tests end by tapping the play button, since a reward step that fails to finish would
 * keep the menu blocked.
 */
#include <gmock/gmock.h>

#include "app/saves/global_save_data.hpp"
#include "app/signals/app_signals.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "app/signals/ui_signals.hpp"
#include "features/chests/chest_manager.hpp"
#include "features/progressive_event/progressive_event_manager.hpp"
#include "features/progressive_event/progressive_event_save_data.hpp"
#include "gameplay/board_features.hpp"
#include "support/game_process.hpp"
#include "support/game_test.hpp"
#include "ui/framework/queues/gameplay_process_queue.hpp"

namespace od::test {
namespace {

using testing::Contains;
using Config = ProgressiveEventRemoteConfig;
using Save = ProgressiveEventSaveData;

constexpr double kDay = 86400;
// The conditions hold an empty `and` list, which leaves nothing to wait for.
constexpr const char* kOpenEvent = R"({"ProgressiveEventUnlockConditionsJson": "{\"or\":[{\"and\":[]}]}"})";
/// Gold, hammers, a chest, and gold again; its week begins on the 1st of March.
constexpr const char* kLadder = R"({"dateRange": {"startDate": "2027-03-01T00:00:00", "duration": 7}, "infos": [
    {"eventId": 7, "eventName": "PearParade", "missionType": 7, "missions": [
        {"targetAmount": 10, "rewardData": {"itemType": 0, "amount": 11}},
        {"targetAmount": 20, "rewardData": {"itemType": 3, "amount": 2}},
        {"targetAmount": 30, "rewardData": {"rewardType": 1, "chestType": 0, "amount": 1}},
        {"targetAmount": 40, "rewardData": {"itemType": 0, "amount": 500}}]}]})";

/// Two missions of 10 that each pay a chest of that type, and a long one.
std::string ChestLadder(ChestType type) {
    // Doubled braces come out as single ones, and {0} puts the same chest into both missions. The
    // third mission is long, so a gain of 20 earns two chests without completing the event.
    return fmt::format(R"({{"dateRange": {{"startDate": "2027-03-01", "duration": 7}}, "infos": [
        {{"eventName": "PearParade", "missionType": 7, "missions": [
            {{"targetAmount": 10, "rewardData": {0}}}, {{"targetAmount": 10, "rewardData": {0}}},
            {{"targetAmount": 99, "rewardData": {{"itemType": 0, "amount": 1}}}}]}}]}})",
                       fmt::format(R"({{"rewardType": 1, "chestType": {}, "amount": 1}})", static_cast<int>(type)));
}

class ProgressiveEventTest : public GameTest {
protected:
    ProgressiveEventManager& Event() { return Find<ProgressiveEventManager>(); }

    // The list is set before Unlock, so the event starts from it at once. It ends in the menu with
    // the announcement out of the way, which would otherwise cover the buttons the tests tap.
    void OpenLadder(const std::string& ladder = kLadder) {
        WaitFor("MenuWindow");
        Config::ProgressiveEndlessEventListJson = ladder;
        Event().Unlock();
        DismissAnnouncement();
    }

    // The announcement is not bound to appear, so its button is tapped only if it is there.
    void DismissAnnouncement() {
        RunSeconds(1);
        if (CanTap("startButton")) Tap("startButton");
        WaitFor("MenuWindow");
    }

    // The first signal reports the gain for the mission type now running, and the second starts
    // handing out what the run earned. Sent the other way round, the rewards would be queued
    // before the gain is known.
    void AddAtLevelEnd(int amount) {
        Send<CurrentProgressiveEventGameData>({amount, Event().CurrentMissionType()}, {});
        Send<EnqueueRunRewards>();
    }

    // Waits for each button, as chests and popups animate in between. A failed ASSERT leaves only
    // this helper and not the test that called it.
    void TapInTurn(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            ASSERT_TRUE(RunUntil([&] { return CanTap(button); })) << button;
            Tap(button);
        }
    }

    // Midnight is sent by hand after the clock has moved, as that is when the manager looks again
    // at the date and at its list.
    void MoveDays(double days) {
        MoveClock(days * kDay);
        Send<Midnight>();
    }
};

TEST(EndlessDateRange, WindowsAndTurnsRunBothWaysFromTheStart) {
    const EndlessDateRange range{DateTime(2027, 1, 1), 7};
    // Windows of 7 days with 3 events in turn. The 16th is 15 days after the start, so it lies in
    // window 2, which opened on the 15th; the 22nd opens window 3, and the turn is back at 0. An
    // hour before the start is window -1, which must give event 2 and the 25th of December. Plain
    // integer division and remainder, which round towards zero, would get that one wrong.
    const std::tuple<DateTime, int, DateTime> cases[] = {{DateTime(2027, 1, 1), 0, DateTime(2027, 1, 1)},
                                                         {DateTime(2027, 1, 16, 9), 2, DateTime(2027, 1, 15)},
                                                         {DateTime(2027, 1, 22), 0, DateTime(2027, 1, 22)},
                                                         {DateTime(2026, 12, 31, 23), 2, DateTime(2026, 12, 25)}};
    for (const auto& [now, index, start] : cases) {
        EXPECT_EQ(range.IndexAt(now, 3), index);
        EXPECT_EQ(range.GetDateRange(now).startDate, start);
        EXPECT_TRUE(range.GetDateRange(now).Contains(now));
    }
    // A duration of zero has no windows to count and must give the first event, not a division by
    // zero.
    EXPECT_EQ((EndlessDateRange{DateTime(2027, 1, 1), 0}).IndexAt(DateTime(2027, 2, 1), 3), 0);
}

TEST_F(ProgressiveEventTest, OneGainPassesSeveralMissionsAndCarriesTheRest) {
    OpenLadder();
    const auto gold = GlobalSaveData::Gold.Amount();
    // 8 and 25 make 33. The first mission takes 10 and the second 20, which leaves 3 towards the
    // third and pays 11 gold and 2 hammers.
    Event().AddInGameProgressAndCheck(8);
    Event().AddInGameProgressAndCheck(25);
    EXPECT_EQ(Event().CurrentAmount(), 3);
    EXPECT_EQ(*Save::currentMissionStep, 2);
    EXPECT_EQ(*Save::fillCount, 2);
    EXPECT_EQ(GlobalSaveData::Gold.Amount(), gold + 11);
    EXPECT_EQ(GlobalSaveData::Hammer.Amount(), 3);

    // Added to the 3 already there, this would overflow an int. It completes the last two
    // missions, the amount stops at the final target of 40, and the 100 afterwards changes
    // nothing: the gold is 11 and 500, paid once.
    Event().AddInGameProgressAndCheck(std::numeric_limits<int>::max());
    Event().AddInGameProgressAndCheck(100);
    EXPECT_TRUE(Event().IsEventCompleted());
    EXPECT_EQ(Event().CurrentAmount(), 40);
    EXPECT_EQ(GlobalSaveData::Gold.Amount(), gold + 511);
}

TEST_F(ProgressiveEventTest, ProgressSurvivesARestartAndEndsWithItsWindow) {
    {
        // This process ends with its block, before Launch opens the same data directory.
        GameProcess game(dataDir.Path(), {.remote = kOpenEvent});
        game.RunSeconds(8);
        game.SendSignal("ProgressEarned", R"([{"progressItemType": 4, "amount": 2}, {}])");
        game.Quit();
    }
    Launch();
    WaitFor("MenuWindow");
    EXPECT_EQ(Event().CurrentAmount(), 2);
    EXPECT_EQ(Use<BoardFeatures>().missionType(), Event().CurrentMissionType());

    // The step of progress before each move makes the 0 afterwards mean something. The clock runs
    // forwards, back and far back, and the stored index must not turn negative, as it picks an
    // entry from the list.
    for (const double days : {4, -8, -2000}) {
        const int before = Save::eventId;
        Event().AddInGameProgressAndCheck(1);
        MoveDays(days);
        EXPECT_EQ(Event().CurrentAmount(), 0) << days;
        EXPECT_NE(*Save::eventId, before) << days;
        EXPECT_GE(*Save::endlessEventIndex, 0) << days;
    }
}

TEST_F(ProgressiveEventTest, ASpecialEventTakesOverWhileItLasts) {
    Launch({.remote = kOpenEvent, .now = "2027-09-23T12:00:00"});
    RunSeconds(8);
    // The 24th of September falls in the special event and so does the 29th, where the progress is
    // kept. On the 1st of October it is over, and the ordinary event starts from 0.
    MoveDays(1);
    EXPECT_EQ(Event().GetNameOfEvent(), "HarvestFestival");
    Event().AddInGameProgressAndCheck(4);
    MoveDays(5);
    EXPECT_EQ(Event().CurrentAmount(), 4);
    MoveDays(2);
    EXPECT_FALSE(*Save::isSpecial);
    EXPECT_EQ(Event().CurrentAmount(), 0);
}

TEST_F(ProgressiveEventTest, BadListsFallBackAndAShorterOneHoldsTheStep) {
    WaitFor("MenuWindow");
    Event().Unlock();
    const std::string builtIn = Event().GetNameOfEvent();
    const std::string range = R"("dateRange": {"startDate": "2027-03-01", "duration": 7}})";
    // Broken text, a list where an object is expected, no events at all, and a mission with a
    // target of 0, which would be complete before it began. In each case the built-in event must
    // stay.
    for (const std::string& list :
         {std::string("{"), std::string("[]"), R"({"infos": [], )" + range,
          R"({"infos": [{"eventName": "A", "missionType": 1, "missions": [{"targetAmount": 0}]}], )" + range}) {
        Config::ProgressiveEndlessEventListJson = list;
        Send<Midnight>();
        EXPECT_EQ(Event().GetNameOfEvent(), builtIn) << list;
    }

    // Step 8 lies past the end of the new ladder of four missions. The target must come from the
    // last of them, 40, instead of from beyond the list.
    Save::currentMissionStep = 8;
    Config::ProgressiveEndlessEventListJson = kLadder;
    Send<Midnight>();
    EXPECT_EQ(Event().TargetAmount(), 40);
    EXPECT_EQ(Event().GetCurrentRewards().size(), 4u);

    // A second manager is added to meet the damaged text on its own start. It has to come up with
    // no rewards.
    Save::currentRewardsJson = "[{";
    EXPECT_TRUE(Root().Add<ProgressiveEventManager>().GetCurrentRewards().empty());
}

TEST_F(ProgressiveEventTest, SwitchingOffLetsARunningEventFinishAndThenLocksQuietly) {
    OpenLadder();
    int announcements = 0;
    // Listening begins after the ladder has been opened, so the first announcement is not counted
    // and a single further one fails the test.
    scope.Listen<ProgressiveEventUnlocked>([&] { ++announcements; });
    Config::ProgressiveEventAvailable = false;
    Event().ControlAvailability();
    EXPECT_TRUE(Event().IsAnyEventActive());
    // 100 is the sum of the four targets, 10, 20, 30 and 40, so the event is completed. Only then
    // does the second check of availability lock it.
    Event().AddInGameProgressAndCheck(100);
    Event().ControlAvailability();
    EXPECT_TRUE(Event().Locked());
    EXPECT_EQ(Use<BoardFeatures>().missionType(), ProgressiveEventMissionType::None);
    EXPECT_EQ(announcements, 0);
}

TEST_F(ProgressiveEventTest, BannersPlayInTurnAlsoForAChestAndLeaveTheQueueFree) {
    WaitFor("MenuWindow");
    Tap("playButton");
    WaitFor("GameplayWindow");
    Config::ProgressiveEndlessEventListJson = kLadder;
    Event().Unlock();
    RunUntil([this] { return CanTap("startButton") || std::ranges::count(Texts(), "Your first mission") > 0; });
    // 60 passes three missions at once, the third of which pays a chest, so several banners are
    // waiting together.
    Event().AddInGameProgressAndCheck(60);
    bool queueWentOn = false;
    // A marker placed in the same queue. It runs once the queue is free for it, so a banner that
    // did not complete would keep it waiting. It has to call complete itself, or it would block
    // the queue in turn.
    Send<EnqueueGameplayProcess>(
        {"last", GameplayProcessPriority::PopupWithRewarded, [&](bool, const Action& complete) {
             queueWentOn = true;
             complete();
         }});
    EXPECT_TRUE(RunUntil([&] {
        if (CanTap("startButton")) Tap("startButton");
        return queueWentOn;
    }));
}

TEST_F(ProgressiveEventTest, TheMenuShowsAnEarnedRewardUntilItIsCollected) {
    OpenLadder();
    // 13 completes the mission of 10 and leaves 3 of 20. Until the reward is collected the play
    // button stays out of reach. The popup writes the event's name, PearParade, as two words.
    AddAtLevelEnd(13);
    ASSERT_TRUE(RunUntil([this] { return CanTap("collectButton"); }));
    EXPECT_FALSE(CanTap("playButton"));
    Tap("collectButton");
    ASSERT_TRUE(RunUntil([this] { return CanTap("eventBarButton"); }));
    EXPECT_THAT(Texts(), Contains("3/20"));
    Tap("eventBarButton");
    WaitFor("ProgressiveEventChallengePopup");
    EXPECT_THAT(Texts(), Contains("Pear Parade"));
}

TEST_F(ProgressiveEventTest, SeveralMissionsAtOnceShowTheirChestAndThenTheOtherRewardsTogether) {
    OpenLadder();
    std::size_t shownRewards = 0;
    scope.Listen<RewardGiven>([&](const auto&, const auto& metas, const auto&) { shownRewards = metas.size(); });
    // 65 passes the missions of 10, 20 and 30 and leaves 5 of 40. They earn gold, hammers and a
    // chest. The chest comes first, and the count of shown rewards stays 0 until it has been
    // claimed; the other two then share one popup.
    AddAtLevelEnd(65);
    WaitFor("OpeningChestPopup");
    for (const char* button : {"openButton", "claimButton"}) {
        EXPECT_EQ(shownRewards, 0u);
        ASSERT_TRUE(RunUntil([&] { return CanTap(button); }));
        Tap(button);
    }
    WaitFor("GenericRewardPopup");
    EXPECT_EQ(shownRewards, 2u);
    Tap("closeButton");
    ASSERT_TRUE(RunUntil([this] { return CanTap("playButton"); }));
    EXPECT_THAT(Texts(), Contains("5/40"));
}

TEST_F(ProgressiveEventTest, AChestAloneIsOpenedBeforeTheNextRewardFliesIn) {
    OpenLadder();
    // Exactly 10 and 20, so the first two missions are paid without passing through the menu. The
    // 31 at the level's end then earn the chest alone and leave 1 of 40.
    Event().AddInGameProgressAndCheck(30);
    AddAtLevelEnd(31);
    TapInTurn({"openButton", "claimButton", "eventBarButton"});
    EXPECT_THAT(Texts(), Contains("1/40"));
}

TEST_F(ProgressiveEventTest, AChestEarnedInALevelOpensOnTheReturnToTheMenu) {
    OpenLadder(ChestLadder(ChestType::Small));
    Tap("playButton");
    WaitFor("GameplayWindow");
    Event().AddInGameProgressAndCheck(10);
    // Six seconds are given for a chest to open over the level, which it must not do. It waits for
    // the menu and is gone from the saved chests once claimed.
    RunSeconds(6);
    EXPECT_FALSE(CanTap("openButton"));
    TapInTurn({"homeButton", "openButton", "claimButton", "playButton"});
    EXPECT_TRUE(Find<ChestManager>().SavedChests().empty());
}

TEST_F(ProgressiveEventTest, EveryChestOfOneGainIsOpened) {
    OpenLadder(ChestLadder(ChestType::Small));
    AddAtLevelEnd(20);
    TapInTurn({"openButton", "claimButton", "openButton", "claimButton", "playButton"});
    EXPECT_TRUE(Find<ChestManager>().SavedChests().empty());
}

TEST_F(ProgressiveEventTest, AnOlderChestThatOpensInTheEventsPlaceFreesTheMenu) {
    OpenLadder(ChestLadder(ChestType::Small));
    // This chest is stored before the event earns its own. One round of opening and claiming must
    // be enough to release the menu, although the chest opened need not be the one the event was
    // waiting for.
    Send<GenerateGenericChest>(ChestType::Small, {DiffReason::daily_reward, DiffReasonAction::daily_reward_claimed});
    AddAtLevelEnd(10);
    TapInTurn({"openButton", "claimButton", "playButton"});
}

TEST_F(ProgressiveEventTest, AChestThatCannotBeMadeDoesNotHoldTheMenu) {
    // The cast makes a chest type that the chest code does not support. The error is expected and
    // taken out of the log, and the menu must come free although no chest will ever open.
    OpenLadder(ChestLadder(static_cast<ChestType>(1001)));
    AddAtLevelEnd(10);
    log.TakeErrors("Chest type not supported");
    TapInTurn({"playButton"});
}

}  // namespace
}  // namespace od::test
