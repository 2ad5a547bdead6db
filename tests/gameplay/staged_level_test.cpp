/*
 * Checks the staged board, where making the lock piece of one stage moves the pile into the next,
 * lower box. Most tests restore two pieces that merge into the lock piece, wait for the
 * StageChanging state and then look at the stage, the pieces left and the signals sent. Others
 * disturb the change with escaping or restless pieces, the menu or a new level. The rest cover the
 * report that the board has settled, the fail line and the reading of the stage list.
 */
#include "engine/platform/desktop.hpp"
#include "gameplay/pieces/game_piece_pool.hpp"
#include "gameplay/stages/stage_controller.hpp"
#include "gameplay/stages/staged_od_level.hpp"
#include "support/board_test.hpp"

namespace od {
namespace {

using testing::ElementsAre;

// Writes one stage as JSON. The tests vary only the lock piece, the range of pieces and the spawn
// count; the two eased ranges are the same in each stage.
std::string Stage(int lock, int smallest, int largest, int spawnCount = 2) {
    return ToJson(StageUnlockParam{
        lock, {GenericEase::Linear, 0.8f, 2.4f}, {GenericEase::Linear, 1, 4}, {smallest, largest}, spawnCount});
}

class StagedLevelTest : public test::BoardTest {
protected:
    StagedLevelTest() {
        // Set in the constructor, before a test prepares its board. The first lock, 5, leads to a
        // stage whose smallest piece is 2, so pieces of index 0 and 1 have no place after the
        // first change.
        StagedODRemoteConfig::StageUnlockParamsJson =
            fmt::format("[{},{},{}]", Stage(5, 0, 5), Stage(8, 2, 8), Stage(10, 4, 10));
    }

    // Casting to a reference throws if the level is not a staged one, so a wrong setup ends the
    // test instead of giving a false index.
    int StageIndex() { return dynamic_cast<StagedODLevel&>(Level()).Stages().CurrentStageIndex(); }
    static std::vector<PieceSaveData> WithLockPair(std::vector<PieceSaveData> pieces) {
        // Two pieces of index 4, side by side on the left, merge into 5, the first lock piece.
        // They go to the end so that a test's own pieces keep their places from 0 up.
        pieces.insert(pieces.end(), {At(4, -2.2f, 0.8f), At(4, -1.2f, 0.8f)});
        return pieces;
    }
    // Waits for the change to begin, for its end within 20 seconds, and then until a drop is
    // allowed, which can come later than the end of the state. It may also be called when the
    // change is already under way.
    void RunThroughStageChange() {
        ASSERT_TRUE(RunUntilState(GameState::StageChanging));
        ASSERT_TRUE(RunUntil([&] { return Level().CurrentGameState() != GameState::StageChanging; }, 20));
        ASSERT_TRUE(RunUntil([&] { return Level().CanDrop(); }));
    }
};

TEST_F(StagedLevelTest, TheHighestPieceReachedChoosesTheStage) {
    // Reaching a lock's index opens the next stage: 4 stays in stage 0 and 5 gives stage 1. Past
    // the last lock there is nowhere to go, so 11 stays in stage 2.
    for (const auto& [reached, stage] : {std::pair(1, 0), {4, 0}, {5, 1}, {9, 2}, {11, 2}}) {
        Prepare({At(1, 0, 1)}, 0, reached);
        EXPECT_EQ(StageIndex(), stage) << reached;
    }
    // The pieces on the board count as well: with nothing recorded as reached, a piece of index 8
    // still leads to stage 2.
    Prepare({At(8, 0, 1)}, 0, 0);
    EXPECT_EQ(StageIndex(), 2);
}

TEST_F(StagedLevelTest, TheLockPieceOpensTheDoorAndThePileLandsSmallerInTheNextBox) {
    const auto started = Count<StageUnlockedAnimStart>();
    const auto ended = Count<StageUnlockedAnimEnd>();
    Play(WithLockPair({At(0, 0.5f, 0.4f), At(3, 2, 0.7f)}), 3, 4);
    // Held by reference through the whole change: the same piece has to arrive in the next box,
    // not a new one in its stead.
    const GamePiece& kept = *Level().GamePiecesInUse()[1];
    const float radiusBefore = kept.Radius();
    ASSERT_TRUE(RunUntilState(GameState::StageChanging));
    // A drop during the change must do nothing; a piece let go here would show up among the
    // indexes below.
    Drop(0);
    RunThroughStageChange();

    EXPECT_THAT((std::array{*started, *ended, StageIndex(), *OrchardropSaveData::lastStage}), testing::Each(1));
    // Index 0 is too small for the new stage and is gone, 3 is kept, and the two 4s have become
    // the lock piece, 5.
    EXPECT_THAT(Indexes(), ElementsAre(3, 5));
    EXPECT_LT(kept.Radius(), radiusBefore);
    for (const GamePiece* piece : Level().GamePiecesInUse()) {
        // The new floor lies one stage offset lower, and the centre of a resting piece is one
        // radius above it.
        EXPECT_NEAR(piece->Position().y, -StageController::kStageYOffset + kFloor + piece->Radius(), 0.05f);
        EXPECT_NEAR(piece->GetNode().LocalScale().x, piece->ScaleValue(), 1e-4f);
    }
    EXPECT_TRUE(Rect({0, 0}, {1, 1}).Contains(ToViewport(Level().CurrentPiece()->Position())));
}

TEST_F(StagedLevelTest, ASecondLockPieceJustAfterTheFirstOpensNoFurtherStage) {
    // The second pair meets in the very step in which the first pair's piece is made.
    for (float gap = 1.56f; gap < 1.75f; gap += 0.03f) {
        Play(WithLockPair({At(4, 2, 0.78f), At(4, 2, 0.78f + gap)}), 3, 4);
        // At a speed of 4, each further 0.03 of gap delays the meeting by at most 0.0075 s, less
        // than half of a sixtieth of a second, so the sweep does not skip the critical step.
        Level().GamePiecesInUse()[1]->GetBody().SetVelocity({0, -4});
        RunThroughStageChange();
        // Leaves time for a second change to show itself; the index would then be 2 instead of 1.
        RunSeconds(1);
        EXPECT_EQ(StageIndex(), 1) << gap;
    }
}

TEST_F(StagedLevelTest, AFallingPieceThatIsTooSmallForTheNextStageIsReplacedOnce) {
    Play(WithLockPair({}), 0, 4);
    const Vec2 spawn = Level().CurrentPiece()->Position();
    Drop(2);
    // True once the current piece is not among those in play, so the piece that was dropped does
    // not count as its own replacement.
    const auto isWaiting = [&] {
        const GamePiece* piece = Level().CurrentPiece();
        const auto& inPlay = Level().GamePiecesInUse();
        return piece && std::ranges::find(inPlay, piece) == inPlay.end();
    };
    ASSERT_TRUE(RunUntil(isWaiting));
    EXPECT_NEAR(Distance(Level().CurrentPiece()->Position(), spawn), 0, 1e-3f);  // not in mid-air in the box
    RunThroughStageChange();
    EXPECT_THAT(Indexes(), ElementsAre(5));
    // The lock piece and the one new piece in hand; a second replacement would make it three.
    EXPECT_EQ(GamePiecePool::Instance()->GamePiecesInUse().size(), 2u);
}

TEST_F(StagedLevelTest, APieceThatEscapesInFlightDoesNotHoldUpTheStageChange) {
    Play(WithLockPair({At(3, 2, 0.7f)}), 3, 4);
    ASSERT_TRUE(RunUntilState(GameState::StageChanging));
    // Puts the piece far outside the box, where it cannot land. The change has to finish without
    // it, and it is gone from the list afterwards.
    Level().GamePiecesInUse()[0]->GetNode().SetPosition({12, 0});
    RunThroughStageChange();
    EXPECT_THAT(Indexes(), ElementsAre(5));
}

TEST_F(StagedLevelTest, APileThatNeverComesToRestStillHandsTheBoardBackAfterAStageChange) {
    // Near-elastic pieces never stop; nor does a piece that is pushed in every step.
    Play(WithLockPair({At(3, 2, 0.7f)}), 3, 4);
    // The piece may leave play while the test runs, so it is looked up anew in each frame and
    // checked for null.
    const PieceRef restless = Level().GamePiecesInUse()[0];
    int frame = 0;
    const auto jiggle = [&] {
        if (GamePiece* piece = restless.Get(); piece && piece->IsSimulated()) {
            // Turns the sideways push around in each frame, which keeps the piece moving but close
            // to its place.
            piece->GetBody().SetVelocity({++frame % 2 ? 1.0f : -1.0f, 0});
        }
    };
    // The comma runs the push before each check of the state. RunThroughStageChange would not do
    // here, as it leaves the piece alone and lets it come to rest.
    ASSERT_TRUE(RunUntil([&] { return jiggle(), Level().CurrentGameState() == GameState::StageChanging; }));
    EXPECT_TRUE(RunUntil(
        [&] { return jiggle(), Level().CurrentGameState() != GameState::StageChanging && Level().CanDrop(); }, 20));
    EXPECT_EQ(StageIndex(), 1);
}

TEST_F(StagedLevelTest, ABoardPlayedOnDoesNotCountAsSettledThoughEachDropIsLongInComing) {
    // The staged board looks again with each new piece; a player who takes most of the allowed wait over every drop
    // still plays on it.
    const auto settled = Count<GameplayActionStopped>();
    Play({At(3, -2, 0.7f)}, 0, 3);
    const PieceRef restless = Level().GamePiecesInUse()[0];
    int frame = 0;
    const auto jiggle = [&] {
        if (GamePiece* piece = restless.Get()) piece->GetBody().SetVelocity({++frame % 2 ? 1.0f : -1.0f, 0});
    };
    for (int drop = 0; drop < 4; ++drop) {
        ASSERT_TRUE(RunUntil([&] { return jiggle(), Level().CanDrop(); })) << drop;
        // The condition is never true, so this simply lets 4.5 seconds pass while the piece is
        // kept moving.
        RunUntil([&] { return jiggle(), false; }, 4.5);
        Drop(1.5f);
    }
    EXPECT_EQ(*settled, 0);
    // Once no more drops come, the board gives up waiting and reports itself settled, although the
    // piece is still being pushed.
    EXPECT_TRUE(RunUntil([&] { return jiggle(), *settled > 0; }, 8));
}

TEST_F(StagedLevelTest, APieceStillInTheAirWhenTheBoardGivesUpWaitingLandsWhereItIsAndDropsGoOn) {
    // One held up on its way to the next box would bar every drop.
    Play(WithLockPair({At(3, 2, 0.7f)}), 3, 4);
    const PieceRef held = Level().GamePiecesInUse()[0];
    const auto hold = [&] {
        if (GamePiece* piece = held.Get(); piece && piece->IsSimulated()) {
            // Without weight or speed the piece hangs wherever it is, so it cannot reach the next
            // box by itself and the change has to end by its time limit.
            piece->GetBody().SetGravityScale(0);
            piece->GetBody().SetVelocity({});
        }
    };
    ASSERT_TRUE(RunUntilState(GameState::StageChanging));
    ASSERT_TRUE(RunUntil(
        [&] { return hold(), Level().CurrentGameState() != GameState::StageChanging && Level().CanDrop(); }, 20));
    ASSERT_NE(held.Get(), nullptr);
    // A piece still marked as flying would block the drop below, and the state would not turn to
    // PieceMoving.
    EXPECT_FALSE(held.Get()->IsFlyingGamePiece());
    Drop(0);
    EXPECT_EQ(Level().CurrentGameState(), GameState::PieceMoving);
}

TEST_F(StagedLevelTest, PopupsWaitForTheBoardToRestWhateverSetItMoving) {
    // The gameplay queue opens popups from the board's report of rest until its report of action.
    bool mayOpen = true;
    scope.Listen<GameplayActionStarted>([&] { mayOpen = false; });
    scope.Listen<GameplayActionStopped>([&] { mayOpen = true; });
    const auto stageChanges = Count<StageUnlockedAnimEnd>();
    // Stored as functions so that each start runs only when its turn comes, after the previous one
    // has been watched to its end. The flag mayOpen carries over from one to the next.
    const std::vector<std::pair<const char*, std::function<void()>>> starts{
        {"a restored pair that makes the lock piece", [&] { Play(WithLockPair({At(3, 2, 0.7f)}), 3, 4); }},
        {"the head start",
         [&] {
             Play();
             Send<StartWithPiece>();
         }},
        {"a head start whose pieces make the lock piece while it goes on",
         [&] {
             // Twelve pieces of index 4 are sure to meet, and two of them make 5, the lock piece,
             // while the others are still arriving.
             OrchardropRemoteConfig::StartWithPieceRewardedIds = {4};
             OrchardropRemoteConfig::StartWithPieceRewardedCount = 12;
             Play();
             Send<StartWithPiece>();
         }},
        {"a clearing under a pile",
         [&] {
             Play({At(1, 0, 0.4f), At(3, 0, 1.3f), At(2, 0, 2.4f)}, 3, 3);
             RunSeconds(1);
             Send<ClearSmallPieces>();
         }},
    };
    for (const auto& [name, start] : starts) {
        start();
        int frames = 0;
        for (int frame = 0; frame < 8 * 60; ++frame) {
            RunFrames();
            const bool isChanging = Level().CurrentGameState() == GameState::StageChanging;
            const bool isMoving = std::ranges::any_of(
                Level().GamePiecesInUse(), [](const GamePiece* piece) { return piece->Velocity().Length() > 1; });
            // Counts the frames in which a popup could open at a bad moment: during a stage
            // change, or while some piece moves faster than 1.
            frames += mayOpen && (isChanging || isMoving);
        }
        EXPECT_EQ(frames, 0) << name;
        // Eight seconds on, popups must be allowed again; a board that held them back for good
        // would pass the check above.
        EXPECT_TRUE(mayOpen) << name;
    }
    // The restored pair and the twelve pieces should each change the stage; without this the test
    // could pass with no change at all.
    EXPECT_GE(*stageChanges, 2);
}

TEST_F(StagedLevelTest, AStageChangeWaitsOutTheMenuAndEndsWithItsLevel) {
    const auto started = Count<StageUnlockedAnimStart>();
    const auto ended = Count<StageUnlockedAnimEnd>();
    Play(WithLockPair({}), 3, 4);
    // Leaves for the menu when the lock piece is being made but the change has not begun, so the
    // change has to be held over until play resumes.
    ASSERT_TRUE(RunUntilState(GameState::PieceMerging));
    controller.ReturnToMenu();
    RunSeconds(2);
    EXPECT_EQ(*started, 0);

    controller.StartGameplay({});
    ASSERT_TRUE(RunUntilState(GameState::StageChanging));
    // Prepares a new level in the middle of the change. The end must still be reported, exactly
    // once, as listeners have already been told of the start.
    controller.PrepareGameplay();
    EXPECT_EQ(*ended, 1) << "the interface comes back on it";
}

TEST_F(StagedLevelTest, TheLockPieceCanBeSpentAndTheLastStageHasNoLock) {
    // With this switched on the lock piece is used up by the change, so only the 3 is left instead
    // of 3 and 5.
    OrchardropRemoteConfig::CanStageUnlockPieceBeDestroy = true;
    Play(WithLockPair({At(3, 2, 0.7f)}), 3, 4);
    RunThroughStageChange();
    EXPECT_THAT(Indexes(), ElementsAre(3));

    // Counting starts after the first change. Two 9s then make 10, which is the lock index of the
    // last stage, but there is no further box to open.
    const auto started = Count<StageUnlockedAnimStart>();
    Play({At(9, -0.6f, 1), At(9, 0.6f, 1)}, 4, 9);
    RunSeconds(1);
    EXPECT_THAT(Indexes(), ElementsAre(10));
    EXPECT_EQ(*started, 0);
}

TEST_F(StagedLevelTest, APieceAboveTheLineFailsTheLevelOnlyOnceItStopsFalling) {
    // Starting 24 units up, the piece is still on its way down after four seconds; being above the
    // line while falling is not a fail.
    Play({At(0, -2, 24)});
    Drop(2);
    RunSeconds(4);
    EXPECT_FALSE(Level().IsFailed());

    Play({At(0, -2, 0.4f)});
    Drop(2);
    ASSERT_TRUE(RunUntil([&] { return Level().CanDrop(); }));
    GamePiece& stuck = *Level().GamePiecesInUse()[0];
    stuck.GetNode().SetPosition({-2, 2.5f});
    stuck.DisablePhysics();
    stuck.EnablePhysics();
    // Without gravity the piece hangs above the line instead of falling, and this time the level
    // fails within 0.3 s.
    stuck.GetBody().SetGravityScale(0);
    RunSeconds(0.3);
    EXPECT_TRUE(Level().IsFailed());
}

TEST_F(StagedLevelTest, StagesThatCannotBePlayedGiveWayToTheDefaults) {
    // Makes a list of a single stage, so the refusal can only come from that stage: a range of 3
    // to 3 with lock 5, no spawns, a negative index, or a range starting at 11.
    const auto list = [](const std::string& stage) { return "[" + stage + "]"; };
    for (const std::string& text : {std::string("null"), std::string("[]"), std::string("{"), list(Stage(5, 3, 3)),
                                    list(Stage(5, 0, 5, 0)), list(Stage(5, -1, 5)), list(Stage(5, 11, 15))}) {
        StagedODRemoteConfig::StageUnlockParamsJson = text;
        EXPECT_FALSE(StagedODRemoteConfig::StageUnlockParams()) << text;
    }
    const auto defaults = StagedODDefaultsSO::Load();
    // The export goes to the clipboard, and its text must be accepted as the remote setting and
    // give as many stages as the defaults hold.
    defaults.Export();
    StagedODRemoteConfig::StageUnlockParamsJson = Use<Desktop>().ClipboardText();
    EXPECT_EQ(StagedODRemoteConfig::StageUnlockParams()->size(), defaults.stageUnlockParam.size());
}

}  // namespace
}  // namespace od
