/*
 * Plays long random games on the real board and checks after each frame that pieces stay in the
 * box, that drops keep coming and that no piece is lost or left over. A scripted player drops
 * pieces while Meddle presses boosters, sends signals and visits the menu. Listeners add up
 * points, broken pieces and spent items on their own, and the sums are compared with the saved
 * score and the consumed items once the loop ends.
 */
#include <map>

#include "app/signals/item_signals.hpp"
#include "gameplay/boosters/booster_base.hpp"
#include "gameplay/boosters/booster_manager.hpp"
#include "gameplay/levels/game_piece_selection_controller.hpp"
#include "gameplay/pieces/game_piece_pool.hpp"
#include "players/scripted_player.hpp"
#include "support/board_test.hpp"

namespace od {
namespace {

struct Variant {
    const char* name;
    bool isStaged;
    bool isUShaped;
    bool growsMergedPieces;
};

// GoogleTest finds this overload by the type of its argument and prints the name in failures
// instead of the raw bytes of the struct.
void PrintTo(const Variant& variant, std::ostream* out) {
    *out << variant.name;
}

/// Minutes of random drops, with every way of meddling that the game offers, while the board's promises are watched.
class ScriptedPlay : public test::BoardTest, public testing::WithParamInterface<Variant> {
protected:
    // In seconds of game time. A run lasts at least the shorter time and goes on until it has seen
    // what it waits for; reaching the longer one is a failure.
    static constexpr double kShortestPlay = 6 * 60, kLongestPlay = 40 * 60;
    static constexpr double kLongestWait = 20;

    /// About once in `seconds`.
    bool Sometimes(int seconds) { return _dice.Range(0, seconds * 60) == 0; }

    /// Presses the buttons at any moment, which also cancels; a waiting hammer soon gets a target.
    void UseBoosters() {
        BoosterManager& boosters = *BoosterManager::Instance();
        if (Sometimes(8)) boosters.UseBooster({Booster::Rainbow});
        if (Sometimes(10)) boosters.UseBooster({Booster::Hammer});
        const auto& pieces = Level().GamePiecesInUse();
        // The dice are rolled last, only while a selection is open and there is a piece to pick,
        // so a waiting hammer gets its target after about a second.
        if (Level().SelectionController().IsSelectionActive() && !pieces.empty() && Sometimes(1)) {
            GamePieceSelectionController::OnGamePieceSelected.Raise(_dice.Pick(pieces));
        }
    }

    void ExpectARainbowInHandOnlyWhileItsBoosterWaits() {
        const GamePiece* piece = Level().CurrentPiece();
        // A dropped rainbow can still be the current piece, but then it is also among the pieces
        // in use; only one missing from that list is in hand.
        const bool isInHand = piece && piece->IsRainbow() && !std::ranges::count(Level().GamePiecesInUse(), piece);
        ASSERT_EQ(isInHand, BoosterManager::Instance()->GetBooster(Booster::Rainbow)->IsReady()) << Time::Elapsed();
    }

    void Meddle() {
        UseBoosters();
        // A failed level gets only the ways out of failure: a return, which is held back while the
        // board is being cleared, or a trip to the menu. The signals further down are meant for a
        // level still in play.
        if (Level().IsFailed()) {
            if (Level().CurrentGameState() != GameState::BoardClearing && Sometimes(1)) controller.ReturnFromFail();
            if (Sometimes(3)) VisitTheMenu();
            return;
        }
        if (Sometimes(90)) Send<ClearSmallPieces>();
        if (Sometimes(60)) Send<CurrentPieceChangedWithMaxPiece>();
        if (Sometimes(60)) Send<PieceSkinChanged>(_dice.Pick(Use<GamePieceFactoryData>().Containers()).id);
        if (Sometimes(30)) VisitTheMenu();
    }

    void VisitTheMenu() {
        controller.ReturnToMenu();
        RunFrames(_dice.Range(1, 40));
        controller.StartGameplay({});
    }

    void ExpectPiecesInsideTheWalls() {
        for (const GamePiece* piece : Level().GamePiecesInUse()) {
            // Measured from the stage, since later boxes lie lower in the world. The side walls
            // hold at each moment, but the floor is not checked for flying pieces or during a
            // stage change, when pieces pass through it to the next box.
            const Vec2 at = piece->Position() - Level().StagePosition();
            ASSERT_LT(std::abs(at.x), 3) << "at " << Time::Elapsed();
            if (!piece->IsFlyingGamePiece() && Level().CurrentGameState() != GameState::StageChanging) {
                ASSERT_GT(at.y, kFloor) << "at " << Time::Elapsed();
            }
        }
    }

private:
    // The fixed seed makes a failing run repeatable; one more or one fewer roll changes everything
    // that follows.
    Random _dice{11};
};

TEST_P(ScriptedPlay, TheBoardNeverSticksLeaksOrMiscounts) {
    OrchardropRemoteConfig::IsStagedLevelActive = GetParam().isStaged;
    OrchardropRemoteConfig::IsUShapeEnabled = GetParam().isUShaped;
    OrchardropRemoteConfig::MergedPieceAnimationEnabled = GetParam().growsMergedPieces;
    // Each merge is worth three points times the source's index plus one, so index 0 gives 3 and
    // index 4 gives 15. The sum is never reset, so the score has to survive fails and menu visits
    // too.
    int earned = 0;
    scope.Listen(GamePiece::OnGamePieceMergeAttempt,
                 [&](GamePiece* source, GamePiece* /*target*/) { earned += 3 * source->DataIndex() + 3; });
    double lastDrop = 0;
    int rainbowsDropped = 0;
    scope.Listen<BoosterSupportFunctionCalled>([&] {
        lastDrop = Time::Elapsed();
        // Reads the current piece while the signal is being sent, so the dropped piece must still
        // be the current one at that moment.
        rainbowsDropped += Level().CurrentPiece()->IsRainbow();
    });
    int piecesBroken = 0;
    scope.Listen(GamePiece::OnGamePieceBreak, [&] { ++piecesBroken; });
    std::map<ConsumableItemType, int> spent;
    scope.Listen<ConsumableConsumed>(
        [&](const ConsumableRewardSignalMeta& meta, const DiffInfo& /*diff*/) { ++spent[meta.rewardData.itemType]; });
    const auto fails = Count<GameplayFinished>();
    Play();

    players::ScriptedPlayer player(players::Strategy::Random, 5);
    const auto hasSeenEverything = [&] {
        // Waits for two fails, and for a door to open in the staged variants. In the others the
        // stage has to stay 0, or the run goes on until it hits the time limit.
        return *fails > 1 && (OrchardropSaveData::lastStage > 0) == GetParam().isStaged;
    };
    // An ASSERT inside a helper only leaves that helper, so the loop itself has to stop at a fatal
    // failure.
    while ((Time::Elapsed() < kShortestPlay || !hasSeenEverything()) && !HasFatalFailure()) {
        ASSERT_LT(Time::Elapsed(), kLongestPlay) << "the level never fails, or no door opens";
        player.Play(Level());
        Meddle();
        RunFrames();
        ExpectPiecesInsideTheWalls();
        ExpectARainbowInHandOnlyWhileItsBoosterWaits();
        ASSERT_LT(Time::Elapsed() - lastDrop, kLongestWait) << "stuck in " << EnumName(Level().CurrentGameState());
        // One for a piece in hand, otherwise zero. With 12 pieces on the board and one in hand the
        // pool must report 13 in use; a higher number would be a leaked piece.
        const std::size_t waiting =
            Level().CurrentPiece() && !std::ranges::count(Level().GamePiecesInUse(), Level().CurrentPiece());
        ASSERT_EQ(GamePiecePool::Instance()->GamePiecesInUse().size(), Level().GamePiecesInUse().size() + waiting);
    }
    EXPECT_EQ(OrchardropSaveData::lastScore, earned);
    // Exactly these two entries must exist, so each booster has to be used at least once. A hammer
    // is paid for only by a broken piece and a rainbow only by its drop; cancelling costs nothing.
    EXPECT_THAT(spent, testing::UnorderedElementsAre(testing::Pair(ConsumableItemType::Hammer, piecesBroken),
                                                     testing::Pair(ConsumableItemType::Rainbow, rainbowsDropped)));
}

// The generator's result becomes part of each test's name, so the names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Board, ScriptedPlay,
                         testing::Values(Variant{"Staged", true, false, false},
                                         Variant{"StagedWithGrowingPieces", true, false, true},
                                         Variant{"Endless", false, false, false},
                                         Variant{"UShaped", false, true, false}),
                         [](const auto& variant) { return variant.param.name; });

}  // namespace
}  // namespace od
