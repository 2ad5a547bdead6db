/*
 * Runs tournament races against bots and checks scoring, ranking, rewards and the popups around
 * them. StartRace puts the save data into a state that skips the invitation, Earn feeds in the
 * player's progress as a signal, and the tests then read the standings from the manager or the
 * screen. Settings are overwritten directly or sent as remote values, and those that shape the
 * bots go in before StartRace. Moving the clock or launching at a later time brings a race to its
 * end.
 */
#include <gmock/gmock.h>

#include "app/app_manager.hpp"
#include "app/saves/global_save_data.hpp"
#include "app/signals/analytics_signals.hpp"
#include "app/signals/level_signals.hpp"
#include "app/signals/ui_signals.hpp"
#include "engine/locale/localization.hpp"
#include "features/tournament/tournament_bot_manager.hpp"
#include "features/tournament/tournament_line_item_list.hpp"
#include "features/tournament/tournament_manager.hpp"
#include "features/tournament/tournament_remote_configs.hpp"
#include "features/tournament/tournament_save_data.hpp"
#include "gameplay/board_features.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "gameplay/levels/merge_level.hpp"
#include "players/scripted_player.hpp"
#include "sdk/core/remote_config/remote_config_registry.hpp"
#include "support/game_process.hpp"
#include "support/game_test.hpp"
#include "ui/framework/theme/theme.hpp"

namespace od::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Config = TournamentRemoteConfigs;

// An empty "and" holds by itself, so the tournament is unlocked from the first launch.
constexpr const char* kOpenRace = R"({"TournamentUnlockConditionsJson": "{\"or\":[{\"and\":[]}]}"})";
constexpr const char* kFiveFruit = R"([{"progressItemType": 2, "amount": 5}, {}])";
// Gives weight to one bot type alone, so that the random draw of types does not change the outcome
// of a test.
constexpr const char* kOnlyWinners = R"({"winnerFactor":1})";

class TournamentTest : public GameTest {
protected:
    /// Starts a race that no popup comes in the way of.
    TournamentManager& StartRace() {
        // Marks the tournament as unlocked and already seen before it starts, so no invitation
        // opens. The saved flag is written directly, so LockChanged is sent by hand to let
        // listeners catch up.
        TournamentSaveData::unlocked = true;
        TournamentSaveData::isFirstTime = false;
        Find<TournamentManager>().StartTournament();
        Send<LockChanged>(&Find<TournamentManager>());
        return Find<TournamentManager>();
    }

    static void Earn(int amount, ProgressItemType type = ProgressItemType::Fruit) {
        Send<ProgressEarned>({type, amount}, {});
    }
};

TEST_F(TournamentTest, AFirstWatermelonInvitesThePlayerAndTheFirstStandingsLeadIntoALevel) {
    WaitFor("MenuWindow");
    EXPECT_FALSE(CanTap("tournamentFloatingButton"));
    EXPECT_EQ(Use<BoardFeatures>().tournamentFruitIndex(), 10);
    Earn(1);
    WaitFor("TournamentJoinablePopup");
    EXPECT_EQ(Use<BoardFeatures>().tournamentFruitIndex(), std::nullopt);
    Tap("joinButton");
    WaitFor("TournamentPopup");
    Tap("closeButton");
    WaitFor("GameplayWindow");
    EXPECT_EQ(Use<BoardFeatures>().tournamentFruitIndex(), 10);
}

TEST_F(TournamentTest, ARaceThatEndsWhileTheGameIsClosedPaysOnce) {
    {
        // Three processes share one data directory: the first joins and scores, the second finds
        // the race over and claims, the third tries to claim again.
        GameProcess game(dataDir.Path(), {.remote = kOpenRace});
        game.WaitFor("TournamentJoinablePopup");
        game.Tap("joinButton");
        game.SendSignal("ProgressEarned", kFiveFruit);
        game.Quit();
    }
    {
        GameProcess game(dataDir.Path(), {.remote = kOpenRace, .now = "2027-03-04T11:00:00"});
        game.WaitFor("TournamentPopup");
        EXPECT_FALSE(game.CanTap("closeButton"));
        game.Tap("claimButton");
        // Two frames after the claim the process is killed without a proper exit, so the reward
        // must already be saved by then. A second payment in the last run would raise the 5
        // tickets.
        game.RunFrames(2);
        game.Kill();
    }
    Launch({.remote = kOpenRace, .now = "2027-03-04T12:00:00"});
    WaitFor("MenuWindow");
    Find<TournamentManager>().ClaimTournamentReward();
    EXPECT_EQ(GlobalSaveData::SkipItTicket.Amount(), 5);
    EXPECT_TRUE(Find<TournamentManager>().IsTournamentJoinable());
}

TEST_F(TournamentTest, OnlyTheTargetScoresAndATieGoesToThePlayer) {
    WaitFor("MenuWindow");
    Config::TournamentBotGenerationChanceJson = kOnlyWinners;
    std::vector<std::string> reports;
    scope.Listen<GameEventAnalyticsSignal>([&](const GameEventReport& it) { reports.push_back(it.missionStatus); });
    auto& race = StartRace();
    // Stars are not the target, so the player stays last, behind four bots. One fruit is then
    // enough for first place, because a tie counts for the player.
    Earn(3, ProgressItemType::Star);
    EXPECT_EQ(race.GetRank(), 5);
    Earn(1);
    EXPECT_EQ(race.GetRank(), 1);
    EXPECT_TRUE(race.GetStandings().front().isPlayer);
    EXPECT_THAT(reports, ElementsAre("", "watermelon"));

    Send<EnqueueRunRewards>();
    RunSeconds(4);
    EXPECT_THAT(Texts(), Contains("#1"));
}

TEST_F(TournamentTest, ThePlayersDefaultNameFollowsTheLanguageInTheStandings) {
    WaitFor("MenuWindow");
    auto& race = StartRace();
    // The language changes after the race has started, so a name fixed at the start would still be
    // in the old language.
    Use<Localization>().SetLanguage("de");
    const auto standings = race.GetStandings();
    const auto player = std::ranges::find_if(standings, &TournamentStanding::isPlayer);
    ASSERT_NE(player, standings.end());
    EXPECT_EQ(player->name, "Du");
}

TEST_F(TournamentTest, APlayerWhoAimsCanPlayTheExampleRaceThroughInOneSittingAndWinIt) {
    constexpr double kSittingSeconds = 15 * 60;
    Launch({.remote = ExampleConfig("all-features")});
    ASSERT_TRUE(RunUntil([] { return AppManager::Instance()->IsLoadingFinished(); }));
    auto& race = StartRace();
    Send<StartGameplay>();
    auto& gameplay = Find<GameplayController>();
    players::ScriptedPlayer player(players::Strategy::Matching, 1);
    // The loop ends with the race or after 900 seconds. The level is fetched again on each pass,
    // since a retry may replace it, and RunFrames moves the game on, without which neither end
    // would come.
    while (race.IsTournamentOnGoing() && Time::Elapsed() < kSittingSeconds) {
        const auto& level = dynamic_cast<const MergeLevel&>(*gameplay.CurrentLevel());
        if (level.IsFailed()) {
            Send<RetryGame>();
        } else {
            player.Play(level);
        }
        RunFrames();
    }
    ASSERT_TRUE(race.IsTournamentFinished());
    std::string standings;
    for (const auto& line : race.GetStandings()) standings += fmt::format(" {}:{}", line.name, line.point);
    EXPECT_EQ(race.GetRank(), 1) << standings;
}

TEST_F(TournamentTest, ARaceForAnotherPieceIsAnnouncedInWordsThatFitIt) {
    Launch({.remote = R"({"TournamentFruitTargetId": 8})"});
    WaitFor("MenuWindow");
    Do("show", R"({"screen": "TournamentJoinablePopup"})");
    WaitFor("TournamentJoinablePopup");
    EXPECT_THAT(Texts(), Contains("Merge more of this fruit than your rivals before time runs out to win prizes."));
    EXPECT_THAT(Texts(), testing::Not(Contains("Watermelon makers,\nthe race is on!")));
}

TEST(TournamentTargetTest, APieceThatNoMergeMakesIsNamedAndTheRaceStaysForWatermelons) {
    LogCapture log;
    sdk::RemoteConfigRegistry registry;
    registry.Add<Config>();
    const auto& key = *std::ranges::find(registry.Keys(), "TournamentFruitTargetId", &sdk::RemoteKey::Name);
    // As fetched, and as the race counts it: the cherry is only ever dropped, and the set has twelve pieces.
    for (const auto [fetched, used] : {std::pair{50, 10}, {-1, 10}, {0, 10}, {12, 10}, {1, 1}, {11, 11}, {8, 8}}) {
        // 0 and 12 fall just outside the range and turn into 10, while 1 and 11 are its ends and
        // stay as they are.
        key.Assign(std::to_string(fetched));
        EXPECT_EQ(Config::TournamentFruitTargetId, used) << fetched;
    }
    EXPECT_THAT(log.Text(), testing::HasSubstr("Remote TournamentFruitTargetId is 50, outside 1 to 11; using 10"));
    EXPECT_THAT(log.Text(), testing::HasSubstr("Remote TournamentFruitTargetId is -1, outside 1 to 11; using 10"));
}

TEST_F(TournamentTest, BotsTakeTheirShareOfThePlayersGainOnce) {
    WaitFor("MenuWindow");
    Config::TournamentBotGenerationChanceJson = kOnlyWinners;
    // An hour keeps the race running through both moves of 200 seconds; with the default length,
    // moving the clock by 21 is enough to end it in other tests.
    Config::TournamentDurationInSeconds = 3600;
    StartRace();
    RunFrames();
    Earn(100);
    for (int round = 0; round < 2; ++round) {
        MoveClock(200);
        RunSeconds(1.1);
        const auto saved = FromJson<std::vector<TournamentBotInfo>>(Data::Parse(*TournamentSaveData::botsJson, "bots"));
        ASSERT_EQ(saved.size(), 4u);
        // The gain of 100 is shared out in the first round. The second round must land in the same
        // range; another share of that size would carry the bots past 100, far above 68.5.
        for (const auto& bot : saved) EXPECT_THAT(bot.point, testing::AllOf(testing::Ge(57.25f), testing::Le(68.5f)));
    }
}

TEST_F(TournamentTest, ALoserOnlyContinuesAndASwitchedOffTournamentInvitesNobody) {
    WaitFor("MenuWindow");
    Config::TournamentBotGenerationChanceJson = kOnlyWinners;
    auto& race = StartRace();
    // Switched off while a race is running: the race still ends and shows its result, but no new
    // one is offered afterwards.
    Config::TournamentAvailable = false;
    MoveClock(21);
    WaitFor("TournamentPopup");
    EXPECT_FALSE(CanTap("claimButton"));
    Tap("continueButton");
    RunSeconds(2);
    EXPECT_EQ(*TournamentSaveData::tournamentState, TournamentState::NotStarted);
    EXPECT_FALSE(race.IsTournamentJoinable());
    EXPECT_TRUE(CanTap("playButton"));
}

TEST_F(TournamentTest, StandingsThatAreOpenAtTheEndDoNotComeBack) {
    WaitFor("MenuWindow");
    Config::TournamentBotGenerationChanceJson = kOnlyWinners;
    StartRace();
    Send<ButtonClicked>(CustomButtonType::TournamentFloatingButton);
    MoveClock(21);
    RunSeconds(2);
    Tap("continueButton");
    WaitFor("TournamentJoinablePopup");
}

TEST_F(TournamentTest, BadSettingsAndSavesFallBack) {
    WaitFor("MenuWindow");
    TournamentSaveData::botsJson = R"([{"id": 10)";
    EXPECT_EQ(Root().Add<TournamentBotManager>().Bots().size(), 4u);

    Config::TournamentInitialPointsJson = "[3]";
    Config::TournamentRaceBotPassiveConstantsJson = "{}";
    Config::TournamentRewardsJson = "[]";
    Config::TournamentRaceBotCount = 1;
    auto& race = StartRace();
    Earn(9);
    // Takes the clock to a day before the race began, which must not drive the bot's points far up
    // or below zero. The bot is last in the standings, because the player has 9.
    MoveClock(-86400);
    RunSeconds(2);
    EXPECT_THAT(race.GetStandings().back().point, testing::AnyOf(0, 1));

    MoveClock(2 * 86400);
    WaitFor("TournamentPopup");
    // With one bot the third step of the podium has nobody to name.
    const Node& podium = *Root().Find("TournamentPopup")->Find("tournamentPrizes");
    EXPECT_TRUE(podium.Find("second")->Find("nameTag")->IsActiveSelf());
    EXPECT_FALSE(podium.Find("third")->Find("nameTag")->IsActiveSelf());
    Tap("claimButton");
    EXPECT_TRUE(race.IsTournamentJoinable());
}

TEST(TournamentBots, TypesTakeTheirStretchesOfTheDraw) {
    const auto chances =
        Data::Parse(tournament_defaults::kGenerationChance, "").As<TournamentBotGenerationMultipliers>();
    using enum BotType;
    // Each type listed here owns a stretch of the range, and the draw picks the one it falls in.
    // The top value itself must also give a type, here Loser.
    for (const auto& [draw, type] : {std::pair{0.0f, Winner},
                                     {0.25f, RewardRunner},
                                     {0.6f, Casual},
                                     {0.99f, LateBoomer},
                                     {chances.GetMax(), Loser}}) {
        EXPECT_EQ(chances.GetBotType(draw), type) << draw;
    }
}

TEST_F(TournamentTest, ThePlayersLineSticksInViewClimbsAndThenTakesThePodium) {
    WaitFor("MenuWindow");
    Node& panel = theme::AddPopupFrame(*Root().Find("TutorialLayer"), {"Tournament/Tournament", {750, 1443}}).panel;
    auto& podium = theme::AddBox(panel, "podium", {{0, 296}, {}}).Add<TournamentPopupWinnersController>();
    auto& list = theme::AddBox(panel, "list", {{0, -288}, {640, 710}}).Add<TournamentLineItemList>();
    std::vector<TournamentStanding> standings;
    // Nine rivals hold 20 down to 12 points, and the player starts tenth, at index 9, with 0.
    for (int bot = 0; bot < 9; ++bot) standings.push_back({10 + bot, "Rival" + std::to_string(bot), 20 - bot, bot});
    standings.push_back({1, "Me", 0, 0, true});
    list.UpdateItems(standings);
    podium.Initialize(standings);
    RunFrames();
    EXPECT_THAT(Texts(), Contains("Me"));

    // Moves the player from the end to index 1, level with Rival1 at 19 points but ahead of it, as
    // a tie is ranked.
    standings.pop_back();
    standings.insert(standings.begin() + 1, {1, "Me", 19, 0, true});
    list.ScrollToPlayer(true, false);
    list.MoveToCorrectPositionAnimation(1, standings);
    podium.Initialize(standings);
    // After 0.8 seconds the line is still between its old index 9 and its new index 1; by 2.3
    // seconds it has arrived.
    RunSeconds(0.8);
    EXPECT_THAT(list.PlayerIndex(), testing::AllOf(testing::Gt(1), testing::Lt(9)));
    RunSeconds(1.5);
    EXPECT_EQ(list.PlayerIndex(), 1);
    // At first the name is on screen once, although the podium already has the new standings. The
    // podium adds it after the completion signal.
    EXPECT_THAT(Texts(), Contains("Me").Times(1));
    Send<TournamentUIAnimationCompleted>();
    RunSeconds(0.5);
    EXPECT_THAT(Texts(), Contains("Me").Times(2));
}

TEST_F(TournamentTest, ASecondInvitationDoesNotStartTheRaceAgain) {
    WaitFor("MenuWindow");
    auto& race = StartRace();
    Earn(7);
    race.StartTournament();
    EXPECT_EQ(race.GetStandings().front().point, 7);
    // Ending the race leaves a reward to claim, and another start must not wipe it out.
    race.EndTournament();
    race.StartTournament();
    EXPECT_TRUE(race.GetClaimable());
}

}  // namespace
}  // namespace od::test
