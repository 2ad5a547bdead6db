/*
 * Launches the game with chosen remote values and checks how its managers handle loading,
 * currencies, lives, saving, profiles and the debug panel. Tests send the signals the game itself
 * uses and compare the saved amounts with the confirmations that come back. Remote values must be
 * chosen at launch, since starting amounts are given out while loading. Lives follow a clock that
 * tests can move, and crashes are played out in a separate process sharing the same data
 * directory.
 */
#include "app/app_manager.hpp"

#include "app/debug/debug_panel.hpp"
#include "app/lives/player_health_manager.hpp"
#include "app/profile/profile_creation_manager.hpp"
#include "app/remote_config.hpp"
#include "app/saves/global_save_data.hpp"
#include "app/signals/item_signals.hpp"
#include "engine/locale/localization.hpp"
#include "engine/platform/app_info.hpp"
#include "gameplay/gameplay_signals.hpp"
#include "gameplay/orchardrop_remote_config.hpp"
#include "sdk/core/identity/device_utils.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "support/game_process.hpp"
#include "support/game_test.hpp"

namespace od::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Item = ConsumableItemType;

class AppManagerTest : public GameTest {
protected:
    // Passing remote values replaces the default set entirely, including its cooldown of 300
    // seconds. Tests that depend on the refill time therefore have to name it again.
    void LaunchToMenu(std::string remote = R"({"PlayerHealthCooldownInSeconds": 300})", const Action& beforeLoaded = {},
                      std::string settings = "{}") {
        Launch({.remote = std::move(remote), .settings = std::move(settings)});
        // Runs between launch and the end of loading, which is the only chance to listen for early
        // state changes or to add managers that loading should pick up.
        if (beforeLoaded) beforeLoaded();
        ASSERT_TRUE(RunUntil([] { return App().IsLoadingFinished(); }));
        RunFrames();
        // Listening starts once the menu is reached, so the starting gold is not among the
        // confirmed changes.
        scope.Listen<ConsumableEarnedGiven>(
            [this](const ConsumableRewardSignalMeta& meta, const DiffInfo&) { Note("+", meta); });
        scope.Listen<ConsumableConsumedGiven>(
            [this](const ConsumableRewardSignalMeta& meta, const DiffInfo&) { Note("-", meta); });
    }
    static AppManager& App() { return *AppManager::Instance(); }
    static PlayerHealthManager& Lives() { return App().Get<PlayerHealthManager>(); }
    /// The grants and spends confirmed since the last call.
    std::vector<std::string> Confirmed() { return std::exchange(_confirmed, {}); }

private:
    // Writes the amount and item named in the signal, such as "+12 Gold". This is the amount asked
    // for, which can differ from the change in stock.
    void Note(std::string_view sign, const ConsumableRewardSignalMeta& meta) {
        _confirmed.push_back(fmt::format("{}{} {}", sign, meta.rewardData.amount, EnumName(meta.rewardData.itemType)));
    }

    std::vector<std::string> _confirmed;
};

TEST_F(AppManagerTest, AFirstLaunchGoesThroughLoadingToAStockedMenu) {
    std::vector<AppState> states;
    LaunchToMenu(R"({"StartingGold": 70, "TargetFrameRate": 30, "OverrideRemoteValues": true})",
                 [&] { scope.Listen<AppStateChanged>([&](AppState, AppState state) { states.push_back(state); }); });
    EXPECT_THAT(states, ElementsAre(AppState::Loading, AppState::Menu));
    EXPECT_EQ(GlobalSaveData::Gold.Amount(), 70);
    EXPECT_EQ(Lives().CurrentHealth(), 5);
    EXPECT_EQ(Engine::Current().TargetFrameRate(), 30);
    EXPECT_TRUE(OrchardropRemoteConfig::IsStagedLevelActive) << "a new player is no early player";
}

TEST_F(AppManagerTest, AnInstallWithoutAStartingVersionKeepsTheOldGame) {
    // Written before launch: a trace of an earlier session but no starting version. Such an
    // install counts as version 1.0.0, which keeps staged levels off even with the override on.
    dataDir.Write("preferences.json", R"({"MarketingSDK_AnalyticsFirstSessionFlag": 1})");
    LaunchToMenu(R"({"OverrideRemoteValues": true})");
    EXPECT_EQ(*GlobalSaveData::StartingAppVersion, "1.0.0");
    EXPECT_FALSE(OrchardropRemoteConfig::IsStagedLevelActive);
}

TEST_F(AppManagerTest, AFirstSessionThatEndedWhileLoadingMakesNoEarlyPlayer) {
    // A separate process in the same data directory. It is killed after a few frames, before its
    // loading is known to have finished, so it leaves behind only what it had written by then.
    GameProcess earlier(dataDir.Path());
    earlier.RunFrames();
    earlier.Kill();

    LaunchToMenu(R"({"OverrideRemoteValues": true})");
    // Unlike the install in the previous test, this player gets the current version, and the new
    // launch counts as the day's first session.
    EXPECT_EQ(*GlobalSaveData::StartingAppVersion, AppVersion());
    EXPECT_EQ(GlobalSaveData::NthSessionOfTheDay, 1);
    EXPECT_TRUE(OrchardropRemoteConfig::IsStagedLevelActive);
}

TEST_F(AppManagerTest, EveryManagerHasItsRemoteValuesBeforeAnyIsInitialisedThoughOneThrows) {
    // Adds its letter in lower case when remote values arrive and in upper case when initialised,
    // so one string shows the order of both passes.
    struct Probe final : Component, IManager {
        Probe(std::string& log, char name) : steps(log), letter(name) {}
        void OnRemoteConfigLoaded() override {
            steps += letter;
            if (letter == 'a') throw std::runtime_error("bad remote value");
        }
        void Initialize() override { steps += static_cast<char>(std::toupper(letter)); }
        std::string& steps;
        char letter;
    };
    std::string steps;
    LaunchToMenu("{}", [&] {
        // Added first, yet expected after the probe on the manager's own node: the order follows
        // the node tree, not the time of adding.
        App().GetNode().AddChild("child").Add<Probe>(steps, 'b');
        // Sits on an inactive node, so neither of its methods may be called and no "c" appears.
        App().GetNode().AddChild("inactive", false).Add<Probe>(steps, 'c');
        App().GetNode().Add<Probe>(steps, 'a');
    });
    // Both remote passes come before both initialisations. The exception from "a" stops neither
    // "b" nor the later initialisation of "a" itself, and is logged once.
    EXPECT_EQ(steps, "abAB");
    EXPECT_EQ(log.TakeErrors("bad remote value"), 1);
}

TEST_F(AppManagerTest, OnlyWhatWasAppliedIsConfirmed) {
    LaunchToMenu();
    // Four changes with no effect: a grant of nothing, a life when all five are there, unlimited
    // time for an item other than lives, and a spend with no stock. None may be confirmed.
    EarnAndConfirm({{Item::Gold, 0}}, {});
    EarnAndConfirm({{Item::Health, 1}}, {});
    EarnAndConfirm({{Item::Hammer, 30, CountType::Infinite}}, {});
    Send<ConsumableConsumed>({{Item::Hammer, 2}}, {});
    EXPECT_THAT(Confirmed(), IsEmpty());
    EXPECT_EQ(log.TakeErrors("Only lives can be unlimited"), 1);

    EarnAndConfirm({{Item::Hammer, 2}}, {});
    // Spending 3 with a stock of 2 goes through and stops at 0. It is confirmed with the 3 asked
    // for, not the 2 taken.
    Send<ConsumableConsumed>({{Item::Hammer, 3}}, {});
    EXPECT_THAT(Confirmed(), ElementsAre("+2 Hammer", "-3 Hammer"));
    EXPECT_EQ(GlobalSaveData::Hammer.Amount(), 0);
}

// Pairs the remote values with the warning they should cause. PrintTo makes a failing case show
// its JSON.
struct NewPlayerRemote {
    std::string remote, warning;
    friend void PrintTo(const NewPlayerRemote& values, std::ostream* out) { *out << values.remote; }
};

class RemoteValuesOfANewPlayer : public AppManagerTest, public testing::WithParamInterface<NewPlayerRemote> {};

TEST_P(RemoteValuesOfANewPlayer, ThatCouldNotBePlayedWithGiveWayToTheDefaults) {
    LaunchToMenu(GetParam().remote);
    EXPECT_EQ(GlobalSaveData::Gold.Amount(), 100);
    EXPECT_EQ(Lives().CurrentHealth(), 5);
    // Lives are full, so there is nothing to wait for. A value other than 0 would mean the bad
    // input had set the refill clock going.
    EXPECT_EQ(Lives().GetRemainingSecondsToGainAllHealth(), 0) << "no timer runs";
    EXPECT_THAT(log.Text(), testing::HasSubstr(GetParam().warning));
}

// Each value lies outside its accepted range. The cooldown, 60 x 365 x 86400 seconds, gives way to
// 1 second, so the replacement need not be close to what was asked.
INSTANTIATE_TEST_SUITE_P(
    Keys, RemoteValuesOfANewPlayer,
    testing::Values(
        NewPlayerRemote{R"({"StartingGold": -1})", "Remote StartingGold is -1, below 0; using 100"},
        NewPlayerRemote{R"({"MaxPlayerHealth": -1})", "Remote MaxPlayerHealth is -1, outside 1 to 100; using 5"},
        // sixty years
        NewPlayerRemote{R"({"PlayerHealthCooldownInSeconds": 1892160000})",
                        "Remote PlayerHealthCooldownInSeconds is 1892160000, outside 1 to 86400; using 1"}));

TEST_F(AppManagerTest, ANegativeGrantTakesNothingAway) {
    // Starting from 0 gold, so a grant of -1 that got through would show as a negative balance.
    LaunchToMenu(R"({"StartingGold": 0})");
    for (const Item item : {Item::Gold, Item::Health}) EarnAndConfirm({{item, -1}}, {});
    EXPECT_EQ(GlobalSaveData::Gold.Amount(), 0);
    EXPECT_EQ(Lives().CurrentHealth(), 5);
}

TEST_F(AppManagerTest, ANegativeSpendOrProgressIsRefusedWithAWarning) {
    LaunchToMenu(R"({"StartingGold": 10})");
    // Both counts can only go up, so a sum of 0 further down proves that neither signal was sent.
    int diffs = 0, progress = 0;
    scope.Listen<ItemDiff>([&](const DiffEventPayload&) { ++diffs; });
    scope.Listen<ProgressEarnedGiven>([&](const ProgressSignalMeta&, const DiffInfo&) { ++progress; });
    // A spend of -50 would add 50 if it were simply subtracted, so it has to be refused rather
    // than applied. Progress is guarded in the same way.
    for (const Item item : {Item::Gold, Item::Health}) Send<ConsumableConsumed>({{item, -50}}, {});
    for (const auto item : {ProgressItemType::Star, ProgressItemType::Level}) Send<ProgressEarned>({item, -3}, {});

    EXPECT_EQ(GlobalSaveData::Gold.Amount(), 10);
    EXPECT_EQ(Lives().CurrentHealth(), 5);
    EXPECT_EQ(GlobalSaveData::Star.Amount(), 0);
    EXPECT_EQ(GlobalSaveData::Level.Amount(), 1);
    EXPECT_THAT(Confirmed(), IsEmpty());
    EXPECT_EQ(progress + diffs, 0);
    const std::string text = log.Text();
    EXPECT_THAT(text, testing::HasSubstr("Skipping a spend of -50 Gold"));
    EXPECT_THAT(text, testing::HasSubstr("Skipping a grant of -3 Level"));
}

// Starting costs a life, and winning gives it back before the rewards are paid. Level and stars
// change as well but are missing from the confirmed list, which covers consumables only.
TEST_F(AppManagerTest, ASuccessReturnsTheLifeAndPaysOut) {
    LaunchToMenu();
    Send<StartGameplay>();
    EXPECT_FALSE(GlobalSaveData::isGameplayFinished);
    GameplayResultData result;
    result.gold.amount = 12;
    result.progress.amount = 3;
    result.skipItTicket.amount = 2;
    Send<GameplayFinished>(true, result);
    Send<GameSuccessHome>();

    EXPECT_THAT(Confirmed(), ElementsAre("-1 Health", "+1 Health", "+12 Gold", "+2 SkipItTicket"));
    // A new player is at level 1, so one win leads to 2.
    EXPECT_EQ(GlobalSaveData::Level.Amount(), 2);
    EXPECT_EQ(GlobalSaveData::Star.Amount(), 3);
    EXPECT_TRUE(GlobalSaveData::isGameplayFinished);
    EXPECT_EQ(App().CurrentAppState(), AppState::Menu);
}

TEST_F(AppManagerTest, ARetryTakesALifeARestartNoneAndAFailedRunsGoldWaitsForHome) {
    // Two lives are just enough to show the edge: the start takes one, the first retry the other,
    // and the second retry finds none.
    LaunchToMenu(R"({"MaxPlayerHealth": 2, "PlayerHealthCooldownInSeconds": 300})");
    Send<StartGameplay>();
    // Restarting a level in progress is free, so only the start's life shows up.
    Send<ResetLevel>();
    EXPECT_THAT(Confirmed(), ElementsAre("-1 Health"));
    Send<RetryGame>();
    // With no lives left nothing is taken or confirmed, yet the game stays in the level instead of
    // refusing.
    Send<RetryGame>();
    EXPECT_THAT(Confirmed(), ElementsAre("-1 Health"));
    EXPECT_EQ(App().CurrentAppState(), AppState::Gameplay) << "a level needs no life";

    GameplayResultData result;
    result.gold.amount = 9;
    // The gold of a lost run is held back here and paid when the player goes home. The lost life
    // is not returned.
    Send<GameplayFinished>(false, result);
    EXPECT_THAT(Confirmed(), IsEmpty());
    Send<FailToHome>();
    EXPECT_THAT(Confirmed(), ElementsAre("+9 Gold"));
    EXPECT_EQ(App().CurrentAppState(), AppState::Menu);
}

TEST_F(AppManagerTest, LivesComeBackByTheClockAndKeepTheTimeLeftOver) {
    LaunchToMenu();
    Send<ConsumableConsumed>({{Item::Health, 3}}, {});
    // 700 seconds hold two cooldowns of 300, giving two lives with 100 seconds left over. These
    // count towards the next life: 300 - 100 less the second just run leaves about 199.
    MoveClock(700);
    // Lives are checked by the second, so a little over one second lets the check see the moved
    // clock.
    RunSeconds(1.1);
    EXPECT_THAT(Confirmed(), ElementsAre("-3 Health", "+2 Health"));
    EXPECT_NEAR(Lives().RemainingTime(), 199, 1);

    // A clock set back must not take away lives already given.
    MoveClock(-5000);
    RunSeconds(1.1);
    EXPECT_EQ(Lives().CurrentHealth(), 4);
    // Fills up to five and confirms only the one life that was missing.
    Lives().RefillPlayerHealth({});
    EXPECT_THAT(Confirmed(), ElementsAre("+1 Health"));
}

TEST_F(AppManagerTest, AGiftedLifeLeavesTheRefillClockAlone) {
    LaunchToMenu();
    Send<ConsumableConsumed>({{Item::Health, 2}}, {});
    MoveClock(10);
    // Raises lives from 3 to 4 ten seconds into the cooldown. The remaining time has to be 290,
    // not a fresh 300.
    EarnAndConfirm({{Item::Health, 1}}, {DiffReason::daily_reward, DiffReasonAction::daily_reward_claimed});
    EXPECT_NEAR(Lives().RemainingTime(), 290, 1);
    // About 296 of the 300 seconds have now passed, so the life is not due yet. The ten seconds
    // added next carry it past the mark.
    MoveClock(285);
    RunSeconds(1.1);
    EXPECT_EQ(Lives().CurrentHealth(), 4);
    MoveClock(10);
    RunSeconds(1.1);
    EXPECT_EQ(Lives().CurrentHealth(), 5) << "the next life is due a cooldown after the last one the clock gave";
    EXPECT_THAT(Confirmed(), ElementsAre("-2 Health", "+1 Health", "+1 Health"));
}

TEST_F(AppManagerTest, UnlimitedLivesTimeOutOnceAndNoCooldownCountsAsOneSecond) {
    LaunchToMenu(R"({"PlayerHealthCooldownInSeconds": 0})");
    int timeOuts = 0;
    scope.Listen<UnlimitedHealthTimedOut>([&] { ++timeOuts; });
    // From 0 lives, 2.2 seconds at one life per second give 2. A cooldown taken literally as 0
    // would fill them at once or divide by zero.
    Send<ConsumableConsumed>({{Item::Health, 5}}, {});
    RunSeconds(2.2);
    EXPECT_EQ(Lives().CurrentHealth(), 2);

    EarnAndConfirm({{Item::Health, 10, CountType::Infinite}}, {});
    RunSeconds(1.1);
    // Throws away what was confirmed so far, so that the next check sees only the effect of giving
    // a life back, which is nothing while lives are unlimited.
    Confirmed();
    Lives().GiveBackUsedHealthInGame({});
    EXPECT_THAT(Confirmed(), IsEmpty());
    // Moves past the end of the unlimited time. Several checks follow within the three seconds,
    // but the time-out may be announced only once.
    MoveClock(600);
    RunSeconds(3);
    EXPECT_EQ(timeOuts, 1);
}

TEST_F(AppManagerTest, AFramesChangesAreSavedOnceForEachClass) {
    LaunchToMenu();
    std::vector<std::type_index> saved;
    // Notes the class of each save as it happens, so repeated saves of one class would show up as
    // repeated entries.
    scope.Listen(sdk::SaveManager::OnBeforeSaveClass, [&](std::type_index type) { saved.push_back(type); });
    GlobalSaveData::SkipItTicket.SetAmount(1);
    RunFrames();
    EXPECT_THAT(saved, ElementsAre(std::type_index(typeid(GlobalSaveData))));
    saved.clear();
    // The starting gold, given at the end of loading, still asks for its own save.
    GlobalSaveData::Gold.SetAmount(GlobalSaveData::Gold.Amount() + 1);
    RunFrames();
    EXPECT_THAT(saved, ElementsAre(std::type_index(typeid(GlobalSaveData))));
    saved.clear();

    // Two changes to the same class by two different signals. Nothing is saved while they are
    // handled; the next frame writes both together.
    Send<ConsumableEarned>({{Item::Gold, 1}}, {}, {});
    Send<ProgressEarned>({ProgressItemType::Star, 1}, {});
    EXPECT_THAT(saved, IsEmpty());
    RunFrames();
    // Counts this class alone, so that other classes may save in the same frame.
    EXPECT_EQ(std::ranges::count(saved, std::type_index(typeid(GlobalSaveData))), 1);
}

TEST_F(AppManagerTest, AChangeSurvivesACrashInALaterFrame) {
    const std::string remote = R"({"StartingGold": 70, "PlayerHealthCooldownInSeconds": 300})";
    GameProcess earlier(dataDir.Path(), {.remote = remote});
    earlier.WaitFor("MenuWindow");
    earlier.SendSignal("StartGameplay");
    // Frames after each signal let the change be written. Without them the kill below could lose
    // it, as saving waits for a frame.
    earlier.RunFrames();
    // Item type 0 is gold, so the 70 at the start become 75.
    earlier.SendSignal("ConsumableEarned", R"([{"rewardData": {"itemType": 0, "amount": 5}}, {}])");
    earlier.RunFrames();
    earlier.Kill();

    LaunchToMenu(remote);
    EXPECT_EQ(GlobalSaveData::Gold.Amount(), 75);
    // The life spent on starting stays spent. The cooldown of 300 seconds is long enough that none
    // comes back during the test.
    EXPECT_EQ(Lives().CurrentHealth(), 4);
    // The process died in the middle of a level, but after a restart no level may count as still
    // running.
    EXPECT_TRUE(GlobalSaveData::isGameplayFinished);
}

TEST_F(AppManagerTest, ThePlayerIsAskedForAProfileAtItsLevelAndUntilItIsMade) {
    LaunchToMenu(R"({"AutoProfileCreatePopupAvailable": true, "ProfileCreateActivationLevelCount": 3})");
    auto& profile = App().Get<ProfileCreationManager>();
    std::vector<int> askedAt;
    scope.Listen<ProfileCreationActivated>([&] { askedAt.push_back(GlobalSaveData::Level.AmountAsInt()); });
    // Takes the level from 1 to 2, 3 and 4. The popup is due from level 3, so the first of these
    // must not ask.
    for (int level = 0; level < 3; ++level) Send<ProgressEarned>({ProgressItemType::Level, 1}, {});
    // Loading remote values again stands for another start of the game. Up to here there is one
    // question at level 3 and one at level 4.
    profile.OnRemoteConfigLoaded();
    EXPECT_EQ(profile.PlayerName(), "You");

    profile.SaveProfile(2, "Pip");
    // Once a profile is saved the same call must stay silent, so the list of levels does not grow.
    profile.OnRemoteConfigLoaded();
    EXPECT_THAT(askedAt, ElementsAre(3, 4));
    EXPECT_EQ(profile.PlayerName(), "Pip");
}

TEST_F(AppManagerTest, ANameThatIsTheDefaultInAnyLanguageFollowsTheLanguage) {
    LaunchToMenu();
    auto& profile = App().Get<ProfileCreationManager>();
    // The name saved, the language switched to, and the name shown.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"You", "de", "Du"}, {"Du", "en", "You"}, {"Sen", "es", "Tú"}, {"Youth", "de", "Youth"}, {"", "tr", "Sen"}};
    for (const auto& [saved, language, shown] : cases) {
        profile.SaveProfile(0, saved);
        Use<Localization>().SetLanguage(language);
        EXPECT_EQ(profile.PlayerName(), shown) << saved;
    }
}

TEST_F(AppManagerTest, AsShippedTheCornerOpensNoDebugPanel) {
    LaunchToMenu();
    // The same three taps open the panel in the next test. With the shipped settings they must do
    // nothing, and time must keep running.
    for (int tap = 0; tap < 3; ++tap) Tap(Vec2(0.01f, 0.99f));
    EXPECT_FALSE(Use<DebugPanel>().IsVisible());
    EXPECT_FALSE(CanTap("testRewardButton"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(sdk::DeviceUtils::IsAppLive());
}

TEST_F(AppManagerTest, TheDebugPanelOpensFromTheCornerAndPausesTheGame) {
    // The third argument replaces the settings, and these make the app count as not live, which is
    // what lets the corner taps work.
    LaunchToMenu(R"({"PlayerHealthCooldownInSeconds": 300})", {}, ExampleConfig("debug"));
    EXPECT_FALSE(sdk::DeviceUtils::IsAppLive());
    for (int tap = 0; tap < 3; ++tap) Tap(Vec2(0.01f, 0.99f));
    // Opening the panel stops game time. The buttons tapped next have to respond all the same.
    EXPECT_EQ(Time::Scale(), 0);
    // Raises the amount first, and the reward button then grants one ticket. Closing the panel
    // brings the time scale back to 1.
    Tap("rewardAmountMore");
    Tap("testRewardButton");
    Tap("debugCloseButton");
    EXPECT_EQ(GlobalSaveData::SkipItTicket.Amount(), 1);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace od::test
