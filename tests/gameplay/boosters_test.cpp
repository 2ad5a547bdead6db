/*
 * Presses boosters and taps pieces on a simulated board, then checks what becomes of the pieces
 * and what is paid. The fixture records the reason id of each consumable spend, so the board tests
 * go press, act, let time pass, then compare the pieces left with the spends recorded. Payment is
 * expected when a booster takes effect, the hammer at its hit and the rainbow at its drop, and the
 * interrupted uses must leave the record empty. The last two tests turn to remote values: the
 * price list and the size of a rewarded offer.
 */
#include "app/signals/item_signals.hpp"
#include "gameplay/boosters/black_screen_camera.hpp"
#include "gameplay/boosters/booster_base.hpp"
#include "gameplay/boosters/booster_manager.hpp"
#include "gameplay/levels/game_piece_selection_controller.hpp"
#include "sdk/core/remote_config/remote_config_registry.hpp"
#include "support/board_test.hpp"
#include "support/log_capture.hpp"

namespace od {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BoostersTest : public test::BoardTest {
protected:
    BoostersTest() {
        // Off here because this is static configuration; the one test that needs a stage change
        // turns it on itself before it calls Play.
        OrchardropRemoteConfig::IsStagedLevelActive = false;
        scope.Listen<ConsumableConsumed>([this](const ConsumableRewardSignalMeta& /*meta*/, const DiffInfo& diff) {
            spent.push_back(*diff.reasonId);
        });
    }

    // A second press goes through this same call, which is how the tests cancel a booster.
    void Press(Booster booster) { boosters.UseBooster({.booster = booster, .initializePosition = Vec2(0.4f, 0.1f)}); }
    // `place` is a position in the list of pieces in use, not a piece kind. The point is taken
    // before any frame runs, so the piece should be close to rest. Down and up are queued together
    // at one point, which makes a tap and not a drag.
    void TapPiece(int place) {
        const Vec2 point = ToViewport(Level().GamePiecesInUse().at(place)->Position());
        RunFrames();
        input.Push(PointerInput{PointerPhase::Down, point});
        input.Push(PointerInput{PointerPhase::Up, point});
        RunFrames();
    }
    bool IsHammerShown() { return root.Find("Hammer")->IsActive(); }

    // Bound while the fixture is built, after its BoardTest base, so the manager has to exist by
    // the time that base is constructed.
    BoosterManager& boosters = *BoosterManager::Instance();
    /// The reason id of each spend.
    std::vector<std::string> spent;
};

TEST_F(BoostersTest, TheHammerBreaksTheTappedPieceAtTheEndOfItsSwing) {
    std::vector<std::optional<Vec2>> effects;
    scope.Listen(BoosterManager::OnEffectComplete,
                 [&](Booster, std::optional<Vec2> position, bool, bool) { effects.push_back(position); });
    Play({At(3, -1.5f, 0.7f), At(5, 1.5f, 1)});
    Press(Booster::Hammer);
    // While the hammer waits for a target, a press of another booster is ignored and the piece in
    // hand stays an ordinary one.
    Press(Booster::Rainbow);
    EXPECT_FALSE(Level().CurrentPiece()->IsRainbow());
    TapPiece(1);
    Press(Booster::Hammer);  // too late to cancel, too soon for another
    // Brackets the hit: 0.8 s after the tap both pieces are there and nothing is paid, and 0.2 s
    // later the 5 is gone and the spend recorded.
    RunSeconds(0.8);
    EXPECT_THAT(Indexes(), ElementsAre(3, 5));
    EXPECT_THAT(spent, IsEmpty());

    RunSeconds(0.2);
    EXPECT_THAT(Indexes(), ElementsAre(3));
    EXPECT_THAT(spent, ElementsAre("hammer"));
    EXPECT_EQ(OrchardropSaveData::currentLevel->size(), 1u) << "saved with the spend";
    // The next booster may start from the hit on, while this hammer stays on screen until its
    // effect completes within the following second.
    EXPECT_TRUE(boosters.CanBoosterInitialize());
    EXPECT_THAT(effects, IsEmpty());
    EXPECT_TRUE(IsHammerShown());

    RunSeconds(1);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_NEAR(effects[0].value().x, 1.5f, 0.01f);
    EXPECT_FALSE(IsHammerShown());
}

TEST_F(BoostersTest, TheHammerIsPutAwayByASecondPressAndNeedsAPieceToHitAndOneInHand) {
    const auto& litPieces = *root.GetInChildren<BlackScreenCamera>();
    Play({At(3, 0, 0.7f)});
    Press(Booster::Hammer);
    EXPECT_TRUE(litPieces.IsEnabled());
    Press(Booster::Hammer);
    // The tap after the cancel must not start a swing. The second that follows is long enough for
    // one to have hit.
    TapPiece(0);
    RunSeconds(1);
    EXPECT_FALSE(litPieces.IsEnabled());
    EXPECT_THAT(Indexes(), ElementsAre(3));

    // Two refusals follow: first with a drop still under way, then on a board with nothing to hit.
    // A refusal shows as CanBoosterInitialize staying true, and it must not leave the selection
    // switched on.
    Drop(2);
    Press(Booster::Hammer);
    EXPECT_TRUE(boosters.CanBoosterInitialize());

    Play();
    Press(Booster::Hammer);
    EXPECT_TRUE(boosters.CanBoosterInitialize());
    EXPECT_FALSE(Level().SelectionController().IsSelectionActive());
    EXPECT_THAT(spent, IsEmpty());
}

TEST_F(BoostersTest, AHammerWhoseTargetMergesOrWhoseLevelEndsDuringTheSwingCostsNothing) {
    // The listener belongs to the fixture's scope, which outlives this function's locals, so it
    // shares ownership of the counter and may still be called during teardown.
    const auto breaks = std::make_shared<int>(0);
    scope.Listen(GamePiece::OnGamePieceBreak, [breaks] { ++*breaks; });
    const std::pair<const char*, Action> interruptions[] = {
        {"merge",
         [&] {
             // The centres are 2.5 apart, so at 12 a second the two 3s meet in about 0.2 s, well
             // inside the swing.
             Level().GamePiecesInUse()[1]->GetBody().SetVelocity({-12, 0});
         }},
        {"new level",
         [&] {
             Play({At(4, -1, 0.8f), At(5, 1.5f, 1)});
         }},
        {"menu", [&] { controller.ReturnToMenu(); }},
    };
    // Neither the break count nor `spent` is cleared between cases, so the first name reported is
    // the one that broke or paid.
    for (const auto& [name, interrupt] : interruptions) {
        Play({At(3, -1, 0.7f), At(3, 1.5f, 0.7f)});
        Press(Booster::Hammer);
        TapPiece(0);
        // Without a swing under way the interruption would prove nothing.
        ASSERT_TRUE(IsHammerShown()) << name;
        interrupt();
        RunSeconds(2);
        EXPECT_EQ(*breaks, 0) << name;
        EXPECT_THAT(spent, IsEmpty()) << name;
        EXPECT_TRUE(boosters.CanBoosterInitialize()) << name;
    }
}

TEST_F(BoostersTest, TheHammerSparesThePieceThatHasBecomeAKeyOrIsPassingTheDoor) {
    OrchardropRemoteConfig::IsStagedLevelActive = true;
    // The upper 5 falls on the lower and they merge into a 6, while the hammer is swinging at the
    // 4 in place 0. The stage change has to begin within 0.8 s, before the hit is due.
    Play({At(4, 2.1f, 0.8f), At(5, -1.9f, 1), At(5, -1.9f, 4)}, 1, 5);
    Press(Booster::Hammer);
    TapPiece(0);
    ASSERT_TRUE(RunUntilState(GameState::StageChanging, 0.8));
    RunSeconds(1);
    EXPECT_THAT(Indexes(), ElementsAre(4, 6));
    EXPECT_THAT(spent, IsEmpty());
    EXPECT_TRUE(boosters.CanBoosterInitialize());
}

TEST_F(BoostersTest, TheRainbowIsPaidForWhenItIsDroppedAndMergesWithAnything) {
    Play({At(4, 0, 0.8f)}, 1);
    Press(Booster::Rainbow);
    EXPECT_FALSE(Level().SelectionController().IsSelectionActive());
    EXPECT_THAT(spent, IsEmpty());
    // The spend is there as soon as the drop is made, with no frame in between. The 1 in hand then
    // turns the 4 into a 5, so the result follows the piece it meets.
    Drop(0);
    EXPECT_THAT(spent, ElementsAre("rainbow"));
    ASSERT_TRUE(RunUntil([&] { return Level().CanDrop(); }));
    RunFrames(2);
    EXPECT_THAT(Indexes(), ElementsAre(5));
    EXPECT_FALSE(Level().CurrentPiece()->IsRainbow());
    EXPECT_TRUE(boosters.CanBoosterInitialize());
}

TEST_F(BoostersTest, ARainbowThatIsCancelledOrLosesItsPieceCostsNothing) {
    struct Case {
        const char* name;
        Action interrupt;
        // Empty where the piece in hand is not fixed beforehand, as after a revive; the check then
        // compares the index with itself and always holds.
        std::optional<int> indexInHand;
    };
    const Case cases[] = {
        {"second press", [&] { Press(Booster::Rainbow); }, 1},
        {"stage unlock", [] { Send<StageUnlockedAnimStart>(); }, 1},
        {"reset", [] { Send<ResetLevel>(); }, 1},
        {"largest piece", [] { Send<CurrentPieceChangedWithMaxPiece>(); }, 4},
        {"revive", [&] { controller.ReturnFromFail(); }, std::nullopt},
        {"new level", [&] { Play({At(4, -2, 0.8f)}, 2); }, 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Play({At(4, -2, 0.8f)}, 1);
        Press(Booster::Rainbow);
        ASSERT_TRUE(Level().CurrentPiece()->IsRainbow());
        each.interrupt();
        ASSERT_TRUE(RunUntil([&] { return Level().CanDrop(); }));
        EXPECT_FALSE(Level().CurrentPiece()->IsRainbow());
        EXPECT_EQ(Level().CurrentPiece()->DataIndex(), each.indexInHand.value_or(Level().CurrentPiece()->DataIndex()));
        // A rainbow is paid for at its drop, so only a drop after the interruption shows that
        // nothing is owed.
        Drop(2);
        EXPECT_THAT(spent, IsEmpty());
    }
}

TEST_F(BoostersTest, PricesComeFromTheRemoteListOrElseFromTheDefaults) {
    // Keys match whatever their case, and the first entry for a booster wins, hence 7 and not 9. A
    // readable list that leaves the hammer out prices it at 0; only text that is no such list
    // brings back the default of 50.
    const std::pair<const char*, int> cases[] = {
        {R"({"BOOSTERLIST": [{"Booster": 2, "goldprice": 7}, {"booster": 2, "goldPrice": 9}]})", 7},
        {R"({"boosterList": [{"booster": 3, "goldPrice": 7}]})", 0},
        {"", 50},
        {"null", 50},
        {"[1]", 50},
        {"{broken", 50},
    };
    for (const auto& [json, price] : cases) {
        BoosterSystemRemoteConfig::BoosterSystemConfigJson = json;
        boosters.OnRemoteConfigLoaded();
        boosters.Initialize();
        EXPECT_EQ(boosters.GetBooster(Booster::Hammer)->Specs().price, price) << json;
    }
    // The defaults are in force here, left by the last row. A booster that is not set up throws
    // instead of answering false.
    EXPECT_THROW(boosters.HasBooster(Booster::Shuffle), std::out_of_range);
}

TEST(BoosterOfferTest, AnOfferOfNoBoosterIsNamedAndGivesOne) {
    test::LogCapture log;
    sdk::RemoteConfigRegistry registry;
    registry.Add<BoosterSystemRemoteConfig>();
    const auto& key = *std::ranges::find(registry.Keys(), "RewardedBoosterAmount", &sdk::RemoteKey::Name);
    // 0 and -1 are both raised to 1, and 3 passes unchanged.
    for (const auto [fetched, used] : {std::pair{0, 1}, {-1, 1}, {3, 3}}) {
        key.Assign(std::to_string(fetched));
        EXPECT_EQ(BoosterSystemRemoteConfig::RewardedBoosterAmount, used) << fetched;
    }
    EXPECT_THAT(log.Text(), testing::HasSubstr("Remote RewardedBoosterAmount is 0, below 1; using 1"));
}

}  // namespace
}  // namespace od
