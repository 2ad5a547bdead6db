/*
 * Plays the merge board in simulated time and checks its rules: aiming, dropping, merging,
 * scoring, saving, failing and reviving, and the limits put on remote values. Configuration and
 * saved progress are static fields, mostly set before Play builds a board from a list of pieces;
 * signals, drops and pointer input then drive it while frames or seconds are stepped. Several
 * tests depend on what has happened within one frame, since a drop or merge is saved in the frame
 * it occurs. Pieces are found by their place in the list in use, or through a PieceRef, which
 * reads null once its piece has been returned.
 */
#include "app/signals/item_signals.hpp"
#include "engine/render/display.hpp"
#include "gameplay/board_features.hpp"
#include "gameplay/effects/force_effectors.hpp"
#include "gameplay/levels/game_piece_selection_controller.hpp"
#include "gameplay/pieces/game_piece_pool.hpp"
#include "support/board_test.hpp"

namespace od {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using Config = OrchardropRemoteConfig;
using Saved = OrchardropSaveData;

class MergeLevelTest : public test::BoardTest {
protected:
    MergeLevelTest() { Config::IsStagedLevelActive = false; }

    /// A board on which one small piece hovers with its centre at `height` above the floor.
    void PlayWithAHoveringPiece(float height) {
        Play({At(2, -2, height), At(10, -1.5f, 1.5f), At(11, 1.4f, 1.6f)}, 0, 11);
        // Place 0 is the 2, the first one listed. Without gravity it stays at the height given, so
        // a test can set it just under or over the fail line.
        Level().GamePiecesInUse()[0]->GetBody().SetGravityScale(0);
    }
};

TEST_F(MergeLevelTest, AimingKeepsThePieceInsideTheWallsAndADragMovesItTwiceAsFar) {
    Play();
    GamePiece& piece = *Level().CurrentPiece();
    // A snap to the right edge of the screen stops the piece one radius short of the wall, so its
    // rim and not its centre touches the inner side.
    Send<SnapGameItem>(1.0f);
    EXPECT_NEAR(piece.Position().x + piece.Radius(), 3 - board_layout::kWallSideOffset, 1e-4f);

    Send<SnapGameItem>(0.5f);
    // The snap has put the piece at 0. The finger then moves by as much of the screen as 0.5 of
    // the board takes up, and the piece goes to 1.
    Send<MoveGameItem>({}, ToViewport({0.5f, 0}).x - 0.5f);
    EXPECT_NEAR(piece.Position().x, 1, 1e-3f);
    Drop(-2);  // where the finger lifts no longer matters
    RunSeconds(2);
    EXPECT_NEAR(piece.Position().x, 1, 0.01f);
}

TEST_F(MergeLevelTest, TheNextPieceNeedsTheLandingAndHalfASecondAndIsTheOneAnnounced) {
    int announced = -1;
    // Has to listen before Play, which already announces the piece that follows the first.
    scope.Listen<NextPieceIndexChanged>([&](int index) { announced = index; });
    Config::ImpulseForce = 60;
    Play();
    // Copied, because `announced` changes again as soon as a later piece is drawn.
    const int expected = announced;
    const auto accepted = Count<BoosterSupportFunctionCalled>();
    Drop(0);
    // The second drop comes before the first has landed and is refused, so one is counted.
    Drop(0);
    EXPECT_EQ(*accepted, 1);
    EXPECT_EQ(Level().CurrentGameState(), GameState::PieceMoving);

    // The hand is empty from the landing until the half second is over. The hard push set above
    // makes the landing come first, so that this gap exists.
    ASSERT_TRUE(RunUntil([&] { return Level().CurrentPiece() == nullptr; }, 1));
    controller.ReturnToMenu();  // a quick trip to the menu must not lose it
    controller.StartGameplay({});
    RunSeconds(0.2);
    ASSERT_TRUE(Level().CanDrop());
    EXPECT_EQ(Level().CurrentPiece()->DataIndex(), expected);
}

TEST_F(MergeLevelTest, AMergeMakesTheNextPieceScoresAndSettles) {
    // A merge pays three points for each step of the index it makes: the 5 made here pays 15 and
    // takes 95 to 110. That passes the best score of 100, which is kept as the last saved score,
    // with a difference of 10.
    Saved::bestScore = 100;
    Saved::lastScore = 95;
    const auto settled = Count<GameplayActionStopped>();
    Play({At(4, -0.5f, 0.7f), At(4, 0.5f, 0.7f)}, 0, 4);
    RunFrames(3);
    EXPECT_THAT(Indexes(), ElementsAre(5));
    // The new piece appears midway between the two it came from, at -0.5 and 0.5.
    EXPECT_NEAR(Level().GamePiecesInUse()[0]->Position().x, 0, 0.01f);
    EXPECT_EQ(Level().CurrentGameState(), GameState::PieceMerging);
    EXPECT_THAT(
        (std::array{*Saved::lastScore, *Saved::bestScore, *Saved::lastSavedScore, *Saved::userHighScoreDifference}),
        ElementsAre(110, 110, 100, 10));
    EXPECT_EQ(*settled, 0);
    EXPECT_TRUE(RunUntilState(GameState::Idle));
    EXPECT_EQ(*settled, 1);
}

TEST_F(MergeLevelTest, ADroppedPieceThatMergesOnLandingIsIdleOnlyOnceTheMergeHasSettled) {
    // A short fall, so that the next piece is not due yet. Which of the two pieces hears of the contact first varies
    // with where they meet.
    for (const float x : {-2.0f, 0.0f, 2.1f}) {
        Play({At(3, x, 5)}, 3, 3);
        Level().GamePiecesInUse()[0]->GetBody().SetGravityScale(0);
        Drop(x);
        int idleFrames = 0;
        // Returns false so that RunUntil can call it every frame as a condition that never ends
        // the run by itself.
        const auto countIdle = [&] {
            idleFrames += Level().CurrentGameState() == GameState::Idle;
            return false;
        };
        // Counts idle frames from the drop until the 4 appears, then for half a second more. One
        // idle frame in that time would let whatever waits for a resting board start too early.
        ASSERT_TRUE(RunUntil([&] { return countIdle() || Indexes() == std::vector{4}; })) << x;
        RunUntil(countIdle, 0.5);
        EXPECT_EQ(idleFrames, 0) << x;
        EXPECT_TRUE(RunUntilState(GameState::Idle)) << x;
    }
}

TEST_F(MergeLevelTest, ThreeTouchingPiecesMergeOnceAndTheLargestTwoVanish) {
    // The middle piece touches both others but may merge only once, so one 1 is left beside the
    // new 2.
    Play({At(1, -0.4f, 0.4f), At(1, 0, 0.4f), At(1, 0.4f, 0.4f)});
    RunFrames(3);
    EXPECT_THAT(Indexes(), ElementsAre(1, 2));

    Saved::lastScore = 0;
    // Two 11s leave no piece behind, yet they pay for a 12, 3 times 12 being 36, and are counted
    // as one created. The second save in a row must not count them again.
    Play({At(11, -1, 2), At(11, 1, 2)}, 0, 11);
    RunFrames(3);
    Level().SaveLevel();
    Level().SaveLevel();
    EXPECT_THAT(Indexes(), IsEmpty());
    EXPECT_EQ(Saved::lastScore, 36);
    EXPECT_EQ(Saved::createdFruits->at(12), 1);
}

TEST_F(MergeLevelTest, AMergeReportsUnlocksTournamentFruitAndMissionPieces) {
    // The 5s make a 6. The tournament, which asks for index 6, is credited with the one piece
    // made, and the mission with 2 for the same merge.
    Use<BoardFeatures>().tournamentFruitIndex = [] { return 6; };
    Use<BoardFeatures>().missionType = [] { return ProgressiveEventMissionType::Orange; };
    std::vector<std::pair<ProgressItemType, int>> earned;
    scope.Listen<ProgressEarned>([&](const ProgressSignalMeta& meta, const DiffInfo& /*diff*/) {
        earned.emplace_back(meta.progressItemType, meta.amount);
    });
    std::vector<std::string> unlocked;
    scope.Listen<NewPieceUnlocked>(
        [&](int, const std::string& name, const PieceVisuals&) { unlocked.push_back(name); });
    Play({At(5, -0.6f, 1), At(5, 0.6f, 1)}, 0, 5);
    // In the frame of the merge, which is the frame whose snapshot holds the piece.
    ASSERT_TRUE(RunUntilState(GameState::PieceMerging));
    EXPECT_THAT(earned, ElementsAre(Pair(ProgressItemType::Fruit, 1), Pair(ProgressItemType::ProgressiveFruit, 2)));
    RunFrames(3);
    EXPECT_THAT(unlocked, ElementsAre("Pear"));
    // Neither the unlock nor the frames after the merge may report the progress a second time.
    EXPECT_EQ(earned.size(), 2u);
}

TEST_F(MergeLevelTest, AMissionThatBeginsDuringTheLevelCountsTheNextMergeOfItsKind) {
    auto mission = ProgressiveEventMissionType::None;
    Use<BoardFeatures>().missionType = [&] { return mission; };
    int collected = 0;
    scope.Listen<ProgressEarned>([&](const ProgressSignalMeta& meta, const DiffInfo& /*diff*/) {
        if (meta.progressItemType == ProgressItemType::ProgressiveFruit) collected += meta.amount;
    });
    Play({At(5, 0, 0.7f)}, 5, 5);
    RunFrames(3);
    // Set after Play, so the board has to ask for the mission when the merge happens and not keep
    // the answer it had at the start.
    mission = ProgressiveEventMissionType::Orange;
    Drop(0);
    EXPECT_TRUE(RunUntil([&] { return collected > 0; }, 3));
    EXPECT_EQ(collected, 2);
}

TEST_F(MergeLevelTest, ARainbowPieceMergesWithAnythingAndIsSavedAsWhatItWas) {
    Play({At(4, 0, 0.7f)}, 1, 4);
    ASSERT_TRUE(Level().SetCurrentPieceAsRainbow());
    // A piece that is a rainbow already refuses, so a caller can tell that nothing changed.
    EXPECT_FALSE(Level().SetCurrentPieceAsRainbow());
    Level().SaveLevel();
    // The save holds the 1 that the piece was, so a reload gives back an ordinary piece and no
    // free rainbow.
    EXPECT_EQ(Saved::currentInputPiece->index, 1);

    Drop(0);
    RunSeconds(2);
    EXPECT_THAT(Indexes(), ElementsAre(5));
    EXPECT_EQ(Saved::lastScore, 15);
}

TEST_F(MergeLevelTest, ADropIsSavedInItsFrameWithThePieceInTheAirAndTheAnnouncedOneInHand) {
    int announced = -1;
    scope.Listen<NextPieceIndexChanged>([&](int index) { announced = index; });
    // Both pieces stand on the left, so the drop at 2.6 falls clear of them and is still in the
    // air when the frame is saved.
    Play({At(11, -1.1f, 1.9f), At(3, -1.1f, 4.3f)}, 1, 11);
    Drop(2.6f);
    RunFrames();
    // The two resting pieces and the falling one, which comes last. A save without it would lose
    // the piece if the game stopped in mid-fall.
    ASSERT_EQ(Saved::currentLevel->size(), 3u);
    EXPECT_EQ(Saved::currentLevel->back().index, 1);
    EXPECT_GT(Saved::currentLevel->back().position.y, kFloor + 6);
    EXPECT_EQ(Saved::currentInputPiece->index, announced);
    EXPECT_EQ(Saved::nextPieceIndex, -1) << "the next one is drawn anew";
}

TEST_F(MergeLevelTest, AMergeIsSavedInItsFrameAsItsPieceToComeAndComesBackAsAMergeMakesIt) {
    Play({At(2, -0.3f, 0.5f), At(2, 0.3f, 0.5f)});
    ASSERT_TRUE(RunUntilState(GameState::PieceMerging));
    // At this moment the two 2s are gone and the 3 is not there yet. The save has to name the 3,
    // marked as merging, or a stop here would lose the pieces along with the points already paid.
    ASSERT_THAT(Indexes(), IsEmpty());
    ASSERT_EQ(Saved::currentLevel->size(), 1u);
    EXPECT_EQ((*Saved::currentLevel)[0].index, 3);
    EXPECT_TRUE((*Saved::currentLevel)[0].merging);
    EXPECT_EQ(Saved::lastScore, 9);

    // Not at once, on the pieces that the merge pushes away, but a frame after the board starts, and paid for no more.
    Play(std::vector(*Saved::currentLevel), 0, 3);
    EXPECT_THAT(Indexes(), IsEmpty());
    RunFrames();
    EXPECT_THAT(Indexes(), ElementsAre(3));
    EXPECT_TRUE(RunUntilState(GameState::Idle));
    // Still the 9 paid at the merge, 3 times 3, and not 18.
    EXPECT_EQ(Saved::lastScore, 9);
}

TEST_F(MergeLevelTest, AnOlderSaveBringsBackTheScoreAndStageOfItsRestingBoardAndANewOneKeepsBoth) {
    // An older version kept the board only as it last came to rest, and beside it the score and stage it had then.
    Saved::currentLevel = {At(3, 0, 0.5f)};
    Saved::settledScore = 40;
    Saved::settledStage = 1;
    Saved::lastScore = Saved::bestScore = 55;
    Saved::lastStage = 2;
    Saved::userHighScoreDifference = 15;
    ASSERT_TRUE(LevelSaveHandler::LoadCurrentLevel());
    EXPECT_EQ(Saved::lastScore, 40);
    EXPECT_EQ(Saved::lastStage, 1);
    EXPECT_FALSE(Saved::IsNewBestScore()) << "40 is below the best";

    // A save in the present form makes the older pair of values count no more: the score and stage
    // set after it survive the next load instead of falling back to 40 and 1.
    LevelSaveHandler::SaveCurrentLevel({.pieces = {At(3, 0, 0.5f)}});
    Saved::lastScore = 55;
    Saved::lastStage = 2;
    ASSERT_TRUE(LevelSaveHandler::LoadCurrentLevel());
    EXPECT_EQ(Saved::lastScore, 55);
    EXPECT_EQ(Saved::lastStage, 2);
    // A score equal to the best counts as a new best.
    EXPECT_TRUE(Saved::IsNewBestScore());
}

TEST_F(MergeLevelTest, BrokenSavesAndRemoteValuesStillGiveAPlayableBoard) {
    Config::InitialMaxIndex = 0;
    Config::DropGravityScale = -1;
    Config::StartWithPieceRewardedIds = {-3, 99};
    Config::StartWithPieceRewardedCount = 5;
    Saved::nextPieceIndex = 77;
    Play({At(-1, 0, 1), At(500, 1e30f, -1e30f)}, 99, 1000);
    // The piece of index -1 is left out, while 500 is brought down to 11, the largest kind, and
    // put at a usable place. The 99 in hand becomes 11 too.
    EXPECT_THAT(Indexes(), ElementsAre(11));
    EXPECT_EQ(Level().CurrentPiece()->DataIndex(), 11);

    Saved::lastScore = 50;
    // Its only piece is unusable, so this counts as a new board, and the score of 50 does not
    // carry over to it.
    Play({At(-1, 0, 1)});
    EXPECT_EQ(Saved::lastScore, 0);
    Drop(0);
    EXPECT_TRUE(RunUntil([&] { return Level().CanDrop(); }));
    // The reward list still holds -3 and 99, and pieces have to come from it all the same.
    Send<StartWithPiece>();
    RunFrames(10);
    EXPECT_GT(Indexes().size(), 1u);
}

TEST_F(MergeLevelTest, AHeadStartStillOwedToAnEmptyBoardFallsInOnceItIsPlayedAndIsNotOfferedAgain) {
    Config::StartWithPieceRewardedIds = {2};
    Saved::startPiecesOwed = 3;
    bool offered = true;
    scope.Listen<OnLevelStarted>([&](bool isEmpty) { offered = isEmpty; });
    // Gets the level ready without playing it. The pieces owed must not fall while the board waits
    // behind the menu.
    Prepare();
    RunSeconds(2);
    EXPECT_THAT(Indexes(), IsEmpty()) << "not before the level is played";
    const auto settled = Count<GameplayActionStopped>();
    controller.StartGameplay({});
    // The level start reports the board as not empty though nothing has fallen yet, because pieces
    // are still owed; otherwise the head start would be offered twice.
    EXPECT_FALSE(offered);
    EXPECT_TRUE(RunUntil([&] { return *settled > 0; }));
    // Only "not empty" is certain, since the equal pieces may merge on the way down.
    EXPECT_THAT(Indexes(), Not(IsEmpty()));
    EXPECT_EQ(*Saved::startPiecesOwed, 0) << "the board that rests has them all";
}

TEST_F(MergeLevelTest, TheHeadStartShowersItsPiecesOverTheBoxWithoutOverlapping) {
    Play();
    std::vector<PieceRef> arrived;
    std::vector<double> times;
    std::vector<float> xs;
    int overlaps = 0;
    // As each piece appears. One made by a merge appears where its two were, and grows there.
    const auto look = [&] {
        for (GamePiece* piece : Level().GamePiecesInUse()) {
            // Each piece counts once, at its first sight. A ref whose piece has been returned
            // reads null, so a pooled object that comes back counts as a new arrival.
            if (piece->IsCreatedFromMerge() || std::ranges::find(arrived, piece, &PieceRef::Get) != arrived.end()) {
                continue;
            }
            arrived.emplace_back(piece);
            times.push_back(Time::Elapsed());
            xs.push_back(piece->Position().x);
            for (const GamePiece* other : Level().GamePiecesInUse()) {
                // Compares centres with the sum of the radii and allows 0.01, so that pieces just
                // touching do not count as overlapping.
                overlaps += other != piece && !other->IsCreatedFromMerge() &&
                            Distance(other->Position(), piece->Position()) < other->Radius() + piece->Radius() - 0.01f;
            }
        }
    };
    Send<StartWithPiece>();
    // Looks before the first frame too, as pieces may already appear with the signal itself.
    look();
    for (int frame = 0; frame < 110; ++frame) {
        RunFrames();
        look();
    }
    ASSERT_EQ(arrived.size(), 30u);
    EXPECT_EQ(overlaps, 0);
    // The 30 arrivals have to be spread over time as well as across the box, whose sides lie near
    // -3 and 3; all at once they could not keep apart.
    EXPECT_GT(times.back() - times.front(), 0.8);
    EXPECT_LT(std::ranges::min(xs), -2);
    EXPECT_GT(std::ranges::max(xs), 2);
}

TEST_F(MergeLevelTest, APieceAboveTheLineFailsTheLevelAndAReviveClearsTheSmallest) {
    std::optional<GameplayResultData> result;
    scope.Listen<GameplayFinished>([&](bool success, const GameplayResultData& data) {
        EXPECT_FALSE(success);
        result = data;
    });
    const float lineHeight = board_layout::kLevelRect.size.y - board_layout::kFailLineOffset;
    // The centre decides: at 0.01 below the line the level goes on, at 0.01 above it fails. The
    // drop at 2.7 comes down on the far side and leaves the hovering piece alone.
    PlayWithAHoveringPiece(lineHeight - 0.01f);
    Drop(2.7f);
    RunSeconds(4);
    EXPECT_FALSE(Level().IsFailed()) << "only its edge is over the line";

    PlayWithAHoveringPiece(lineHeight + 0.01f);
    Drop(2.7f);
    ASSERT_TRUE(RunUntil([&] { return Level().IsFailed(); }));
    const auto settled = Count<GameplayActionStopped>();
    EXPECT_EQ(result->gold.amount, 15);
    EXPECT_EQ(controller.CurrentGameplayState(), GameplayState::FailRevive);
    // A failed board is not kept as a saved level, so it cannot be resumed from there.
    EXPECT_FALSE(LevelSaveHandler::LoadCurrentLevel());
    RunSeconds(1);
    EXPECT_EQ(*settled, 1) << "the fail popup waits for it";

    const int playTime = Saved::totalPlayTime;
    controller.ReturnFromFail();
    ASSERT_TRUE(RunUntil([&] { return Level().CanDrop(); }));
    EXPECT_FALSE(Level().IsFailed());
    // The revive takes both the hovering 2 and the 0 that was dropped, and leaves the two large
    // pieces.
    EXPECT_THAT(Indexes(), ElementsAre(10, 11));
    RunSeconds(2);
    // The clock of the level has to start again after the revive.
    EXPECT_GT(Saved::totalPlayTime, playTime);
}

TEST_F(MergeLevelTest, ATripToTheMenuNeitherHidesAFailNorLetsARevivedBoardRun) {
    const auto fails = Count<GameplayFinished>();
    PlayWithAHoveringPiece(7);
    Drop(2.7f);
    ASSERT_TRUE(RunUntil([&] { return Level().IsFailed(); }));
    controller.ReturnToMenu();
    controller.StartGameplay({});
    RunSeconds(1);
    // Coming back from the menu reports the same fail once more, so the offer to revive is not
    // lost with the first report.
    EXPECT_EQ(*fails, 2);
    EXPECT_EQ(controller.CurrentGameplayState(), GameplayState::FailRevive);

    controller.ReturnFromFail();
    // Leaves in the very frame of the revive. Whatever the revive has still to do must not set the
    // pieces moving behind the menu; they are simulated again only once play resumes, and no third
    // fail follows.
    controller.ReturnToMenu();
    RunSeconds(2);
    EXPECT_THAT(Level().GamePiecesInUse(), Each(testing::Property(&GamePiece::IsSimulated, false)));
    controller.StartGameplay({});
    RunSeconds(1);
    EXPECT_THAT(Level().GamePiecesInUse(), Each(testing::Property(&GamePiece::IsSimulated, true)));
    EXPECT_TRUE(Level().CanDrop());
    EXPECT_EQ(*fails, 2);
}

TEST_F(MergeLevelTest, TheWarningLineOffersClearingOnlyOverAHighPile) {
    std::vector<bool> offers;
    scope.Listen<EnableClearSmallPieces>([&](bool offered) { offers.push_back(offered); });
    for (const float height : {1.0f, 5.5f, 7.0f}) Play({At(0, 0, height)});
    // Order and number both count: three boards send just two signals, false first and then true.
    EXPECT_THAT(offers, ElementsAre(false, true));
}

TEST_F(MergeLevelTest, AClearingWaitsForTheFallingPieceAndEndsAtOnceOnAlmostNoPieces) {
    Play({At(5, -2, 1)});
    Drop(2);
    // Sent while the drop is still falling, so the state stays PieceMoving and the request waits.
    // With two pieces there is nothing to clear, and the board must not be left in its clearing
    // state.
    Send<ClearSmallPieces>();
    EXPECT_EQ(Level().CurrentGameState(), GameState::PieceMoving);
    ASSERT_TRUE(RunUntil([&] { return Level().CanDrop(); }));
    EXPECT_EQ(Indexes().size(), 2u);
    EXPECT_NE(Level().CurrentGameState(), GameState::BoardClearing);
}

TEST_F(MergeLevelTest, ASkinChangeRestylesEveryPieceAndThePreview) {
    Sprite preview;
    std::string stored;
    scope.Listen<NextPieceChanged>([&](Sprite sprite, Sprite /*face*/) { preview = sprite; });
    Use<BoardFeatures>().storeSkinId = [&](const std::string& id) { stored = id; };
    Play({At(5, 0, 1)}, 2);
    // The set is looked up so that sprites can be compared by index: 5 for the piece on the board
    // and 2 for the one in hand.
    const GamePieceDataContainer& set = Use<GamePieceFactoryData>().GetContainer(1);
    Send<PieceSkinChanged>(set.id);
    EXPECT_EQ(stored, set.id);
    EXPECT_EQ(Level().GamePiecesInUse()[0]->GetSprite(), set.pieces[5].sprite);
    EXPECT_EQ(Level().CurrentPiece()->GetSprite(), set.pieces[2].sprite);
    // The next piece is drawn by the game, so the preview can only be checked to be some sprite of
    // the new set.
    EXPECT_THAT(set.GetSpritesAlloc(), testing::Contains(preview));
}

TEST_F(MergeLevelTest, SelectionPicksThePieceUnderTheLiftedFinger) {
    Play({At(5, -1.5f, 1), At(6, 1.5f, 1)});
    std::vector<int> picked;
    scope.Listen(GamePieceSelectionController::OnGamePieceSelected, [&](GamePiece* piece) {
        picked.push_back(piece->DataIndex());
        // The listener breaks the piece itself, since a selection only reports which one was
        // picked.
        piece->Break();
    });
    const auto touch = [&](PointerPhase phase, Vec2 worldPoint) {
        input.Push(PointerInput{phase, ToViewport(worldPoint)});
        RunFrames();
    };
    Level().SelectionController().SetSelectionActive(true);
    // Starts on the 5 and lifts over empty space, so nothing is picked. Selection stays on, and
    // the second touch works without switching it on again.
    touch(PointerPhase::Down, {-1.5f, -3});
    touch(PointerPhase::Move, {0, 1});
    touch(PointerPhase::Up, {0, 1});
    EXPECT_THAT(picked, IsEmpty());

    // Starts on the 5 and lifts on the 6, and the 6 is picked: only the place of the lift matters.
    // The pick then ends the selection.
    touch(PointerPhase::Down, {-1.5f, -3});
    touch(PointerPhase::Move, {1.5f, -3});
    touch(PointerPhase::Up, {1.5f, -3});
    EXPECT_THAT(picked, ElementsAre(6));
    EXPECT_THAT(Indexes(), ElementsAre(5));
    EXPECT_FALSE(Level().SelectionController().IsSelectionActive());
}

TEST_F(MergeLevelTest, TheAreaForcePushesNeighboursAndTheVacuumPullsALikePiece) {
    using Area = GameAreaForceEffectorRemoteConfigs;
    Area::ForceEffectorEnabled = true;
    Area::DefaultMergeForce = 2000;
    Area::ComboMergeForceMin = 1;
    Area::MergeForceRadiusMin = Area::MergeForceRadiusMax = 4;
    // The two 0s merge at the middle, and the 3 at 1.5 lies within the radius of 4. With the pair
    // out of the list the 3 has moved up to place 0, and a push away from the merge gives it a
    // positive speed.
    Play({At(0, -0.2f, 0.3f), At(0, 0.2f, 0.3f), At(3, 1.5f, 0.6f)});
    RunFrames(3);
    EXPECT_GT(Level().GamePiecesInUse()[0]->Velocity().x, 0.5f);

    using Vacuum = VacuumEffectorRemoteConfigs;
    Vacuum::VacuumRadiusMin = Vacuum::VacuumRadiusMax = 8;
    Vacuum::VacuumForceValue = 20;
    Vacuum::VacuumForceDuration = 2;
    Play({At(2, 0, 0.5f), At(2, 2.4f, 0.5f), At(3, -1.3f, 0.6f)});
    VacuumEffector vacuum;
    // No other 3 is on the board, so there is nothing to pull and the call says so. The 2 has its
    // like 2.4 away; once pulled in, the two make a 3, and every piece left is a 3.
    EXPECT_FALSE(vacuum.ApplyForce(*Level().GamePiecesInUse()[2], 1));
    EXPECT_TRUE(vacuum.ApplyForce(*Level().GamePiecesInUse()[0], 1));
    RunSeconds(0.8);
    EXPECT_THAT(Indexes(), Each(3));
}

TEST_F(MergeLevelTest, TheMergePushIsSpentAtItsRimWhateverItsEaseAndGivesNoPieceMoreThanItsSpeed) {
    using Area = GameAreaForceEffectorRemoteConfigs;
    Area::ForceEffectorEnabled = true;
    Area::DefaultMergeForce = Area::kMostMergeForce;
    // A combo factor of 1 at both ends leaves the force at its bare maximum.
    Area::ComboMergeForceMin = Area::ComboMergeForceMax = 1;
    for (const GenericEase ease : EnumValues<GenericEase>()) {
        Area::MergeForceDropOffEase = ease;
        Play({At(0, -1.5f, 3), At(5, 1.5f, 3)}, 0, 5);
        GamePiece& near = *Level().GamePiecesInUse()[0];
        GamePiece& past = *Level().GamePiecesInUse()[1];
        // Without gravity the speeds read below come from the push alone.
        for (GamePiece* piece : {&near, &past}) piece->GetBody().SetGravityScale(0);
        // The far piece's centre lies past the rim, and half of it inside, where the eases run on past 1.
        const Vec2 point = near.Position() + Vec2(0.3f, 0);
        // Puts the rim half a radius short of the far piece's centre. With the point near -1.2 and
        // that centre near 1.5, the radius is about 2.7 less half the piece's radius.
        Area::MergeForceRadiusMin = Area::MergeForceRadiusMax = Distance(point, past.Position()) - past.Radius() / 2;
        GameAreaForceEffector::ApplyForce(nullptr, point, 0, 0);
        RunFrames(1);
        // The near piece is 0.3 to the left of the point, so a push must send it left. An ease
        // that dips below zero would otherwise pull it in.
        EXPECT_LE(near.Velocity().x, 0) << EnumName(ease);
        EXPECT_LE(near.Velocity().Length(), Area::kMostPushSpeed + 0.01f) << EnumName(ease);
        EXPECT_NEAR(past.Velocity().x, 0, 0.01f) << EnumName(ease);
    }
}

TEST_F(MergeLevelTest, NoPieceRisesOrMovesFasterThanTheBoardTakesAndALandingBouncesBackSlowerStill) {
    struct Case {
        const char* name;
        Vec2 velocity;
        float most;
    };
    // The limits differ by direction, 10 upward and 30 in all, and have to hold after a single
    // frame.
    for (const auto& [name, velocity, most] : {Case{"thrown up", {0, 60}, 10}, Case{"thrown sideways", {100, 0}, 30}}) {
        Play({At(3, -1.5f, 1.5f)}, 0, 3);
        GamePiece& piece = *Level().GamePiecesInUse()[0];
        piece.GetBody().SetVelocity(velocity);
        RunFrames(1);
        EXPECT_LE(piece.Velocity().Length(), most) << name;
    }

    // An elastic piece dropped as hard as the keys allow bounces off the pile at 5 at most, not at the 10 at which
    // anything else may rise: it strikes at about 18.
    Config::Bounciness = 1;
    Config::ImpulseForce = Config::kMostImpulseForce;
    Config::DropGravityScale = Config::kMostGravityScale;
    Play({At(8, 0.3f, 1.4f)}, 0, 8);
    const PieceRef dropped = Level().CurrentPiece();
    Drop(0);
    // The piece stops being the current one when it lands. The limit of 0.45 s makes sure that
    // this is what ended the wait, since the next piece is due at 0.5.
    ASSERT_TRUE(RunUntil([&] { return Level().CurrentPiece() != dropped.Get(); }, 0.45)) << "before the next is due";
    const float touched = dropped.Get()->Position().y;
    float highest = touched;
    // The comma expression updates the peak and then yields false, so the full second is watched.
    RunUntil([&] { return highest = std::max(highest, dropped.Get()->Position().y), false; }, 1);
    // Height goes with the square of the speed, so a bounce at 10 would rise about four times as
    // high as one at 5 and pass this bound.
    EXPECT_LT(highest - touched, 1.2f);
    EXPECT_GT(highest - touched, 0.4f) << "it still bounces";
    // Half a second after its drop it is one of the pile again.
    dropped.Get()->GetBody().SetVelocity({0, 8});
    RunFrames(1);
    // 8 lies between the landing limit of 5 and the general one of 10, so keeping more than 7
    // shows that only the general limit still applies.
    EXPECT_GT(dropped.Get()->Velocity().y, 7);
}

TEST_F(MergeLevelTest, ADropGainsItsLeastFallFromRestAtEachDropAndEachReturnFromTheMenuTheSameForEveryDrag) {
    // At the least gravity it is all that moves a drop: 9 a second each second, up to 6.
    Config::DropGravityScale = Config::kLeastGravityScale;
    for (const float drag : {0.0f, 5.0f, Config::kMostDrag}) {
        Config::Drag = drag;
        Play();
        PieceRef dropped = Level().CurrentPiece();
        // Captures `dropped` by reference, so it measures the second piece once that variable has
        // been set anew. The sign is turned so that falling counts as positive.
        const auto fallAfter = [&](double seconds) {
            RunSeconds(seconds);
            return -dropped.Get()->Velocity().y;
        };
        Drop(0);
        EXPECT_NEAR(fallAfter(0.2), 1.8f, 0.25f) << drag;
        // After 0.8 s in all, 9 a second each second would give 7.2, so the limit of 6 is what
        // shows here.
        EXPECT_NEAR(fallAfter(0.6), 6, 0.1f) << drag;
        controller.ReturnToMenu();
        RunSeconds(1);
        controller.StartGameplay({});
        // Back at 1.8 and not at 6: the time before and during the menu does not count towards the
        // fall, which starts from rest again.
        EXPECT_NEAR(fallAfter(0.2), 1.8f, 0.25f) << "back from the menu, " << drag;

        ASSERT_TRUE(RunUntil([&] { return Level().CanDrop(); })) << drag;
        dropped = Level().CurrentPiece();
        Drop(0);
        EXPECT_NEAR(fallAfter(0.2), 1.8f, 0.25f) << "the next drop, " << drag;
    }
}

TEST_F(MergeLevelTest, EachDropKeyActsOneWayAcrossItsRangeAndEveryDropLandsSoon) {
    // More drag never falls faster, and a harder push or more gravity never slower: the least fall speed is the same
    // whatever the drag.
    struct Case {
        const char* name;
        float* key;
        std::vector<float> values;
        // Whether a larger value makes the fall longer. The frame counts then must not go down
        // from one value to the next, and otherwise must not go up; equal counts pass either way.
        bool slows;
    };
    const auto framesToLand = [&] {
        Play({At(4, -2.2f, 0.6f)}, 0, 4);  // on a board with pieces the first to drop is the one saved
        const PieceRef dropped = Level().CurrentPiece();
        Drop(1);
        int frames = 0;
        // Counts until the piece is no longer the current one, which is its landing. The bound of
        // 600 ends the loop if it never lands.
        for (; Level().CurrentPiece() == dropped.Get() && frames < 600; ++frames) RunFrames();
        return frames;
    };
    for (const auto& [name, key, values, slows] : {
             Case{"Drag", &Config::Drag, {0, 0.3f, 1, 2, 3, 5, 10, 20}, true},
             Case{"DropGravityScale", &Config::DropGravityScale, {0.01f, 0.1f, 0.5f, 1, 5, 10, 20}, false},
             Case{"ImpulseForce", &Config::ImpulseForce, {0, 5, 10, 25, 50}, false},
         }) {
        // Put back after each row, so that each key is tried with the other two at their usual
        // values.
        const float kept = *key;
        std::vector<int> frames;
        for (const float value : values) {
            *key = value;
            frames.push_back(framesToLand());
        }
        *key = kept;
        EXPECT_TRUE(slows ? std::ranges::is_sorted(frames) : std::ranges::is_sorted(frames, std::greater()))
            << name << ": " << testing::PrintToString(frames);
        EXPECT_LT(std::ranges::max(frames), 120) << name;
    }
}

TEST_F(MergeLevelTest, RemoteValuesPlayableAloneThrowNoPieceOverTheLineTogetherAndLetEveryDropLand) {
    struct Case {
        const char* name;
        float bounciness, impulse, gravity, drag;
    };
    // A height in board coordinates, measured from the floor at kFloor, since it is compared with
    // piece positions.
    const float line = kFloor + board_layout::kLevelRect.size.y - board_layout::kFailLineOffset;
    for (const auto& [name, bounciness, impulse, gravity, drag] : {
             Case{"a bouncy piece dropped hard", 0.7f, 40, 1, 0.3f},
             Case{"an elastic piece dropped hard", 1, 30, 1, 0.3f},
             Case{"a piece shot down in heavy gravity", 0.25f, 50, 20, 0.3f},
             Case{"a piece under thick drag and almost no gravity", 0.25f, 0, 0.01f, 20},
         }) {
        Config::Bounciness = bounciness;
        Config::ImpulseForce = impulse;
        Config::DropGravityScale = gravity;
        Config::Drag = drag;
        Play({At(1, -2.2f, 0.3f), At(2, 2.2f, 0.4f), At(0, 0, 0.25f)}, 1, 2);
        Drop(0);  // a piece of another kind, which bounces off the small one
        // From its landing on, the dropped piece is no longer the current one.
        float highest = kFloor;
        const auto watch = [&] {
            for (const GamePiece* piece : Level().GamePiecesInUse()) {
                // Leaves out the piece in hand, which hangs at the dropper or is still falling
                // from it and would count as the highest.
                if (piece != Level().CurrentPiece()) highest = std::max(highest, piece->Position().y);
            }
        };
        EXPECT_TRUE(RunUntil([&] { return watch(), Level().CanDrop(); }, 3)) << name;
        // Three seconds more, so that bounces after the next piece has come are watched too.
        RunUntil([&] { return watch(), false; }, 3);
        EXPECT_LT(highest, line) << name;
        EXPECT_FALSE(Level().IsFailed()) << name;
    }
}

TEST_F(MergeLevelTest, ABoardThatNeverRestsCountsAsSettledAFewSecondsAfterTheLastDrop) {
    // As near-elastic pieces or a pile in thick drag do: popups, and a stage change, wait for rest only so long.
    const auto settled = Count<GameplayActionStopped>();
    Play({At(2, -2, 0.4f)}, 0, 2);
    GamePiece& restless = *Level().GamePiecesInUse()[0];
    int frame = 0;
    // Turns the speed round every frame, so the piece is always moving and yet hardly leaves its
    // place.
    const auto jiggle = [&] { restless.GetBody().SetVelocity({++frame % 2 ? 1.0f : -1.0f, 0}); };
    for (int drop = 0; drop < 6; ++drop) {
        ASSERT_TRUE(RunUntil([&] { return jiggle(), Level().CanDrop(); })) << drop;
        RunUntil([&] { return jiggle(), false; }, 1);
        // On the far side from the restless piece, which is held by reference and must not be
        // merged away. Each drop starts the wait anew, so six of them, each after a second or
        // more, bring no settled signal.
        Drop(1.5f);
    }
    EXPECT_EQ(*settled, 0);
    // With no further drop the board must count as settled within 8 s, though the piece still
    // moves.
    EXPECT_TRUE(RunUntil([&] { return jiggle(), *settled > 0; }, 8));
}

TEST_F(MergeLevelTest, PreparingAgainStartsAnEmptyBoardAndReturnsEveryPiece) {
    Play({At(5, 0, 1)});
    const PieceRef old = Level().GamePiecesInUse()[0];
    // Prepares again over a board in play, without going through the menu.
    controller.PrepareGameplay();
    EXPECT_THAT(Indexes(), IsEmpty());
    EXPECT_EQ(old.Get(), nullptr);
    // The pool may have only the new piece in hand out; one more would be a piece of the old board
    // that was not returned.
    EXPECT_THAT(GamePiecePool::Instance()->GamePiecesInUse(), ElementsAre(Level().CurrentPiece()));
}

TEST_F(MergeLevelTest, TheBoxAndTheDropperStayClearOfTheHudInEveryWindow) {
    Play();
    // From a tall phone to a window wider than it is high, as the box may be limited by either
    // side.
    for (const Vec2 size : {Vec2(900, 2100), Vec2(1080, 1920), Vec2(1200, 1600), Vec2(1600, 900)}) {
        Use<Display>().SetPixelSize(size);
        RunFrames();
        // The canvas is 1080 wide and grows with the window but is never lower than 1920: 900 by
        // 2100 gives 2520, and 1600 by 900 stays at 1920.
        const float canvasHeight = std::max(1920.0f, 1080 * size.y / size.x);
        const Vec2 low = ToViewport(board_layout::kFramedRect.min);
        const Vec2 high = ToViewport(board_layout::kFramedRect.Max());
        EXPECT_GE(low.x, 0);
        // The HUD needs 250 canvas units free at the bottom and 330 at the top. The bounds are 0.1
        // lower to allow for rounding, and `high.y` is taken from 1 as viewport heights count from
        // the bottom.
        EXPECT_GE(low.y * canvasHeight, 249.9f);
        EXPECT_GE((1 - high.y) * canvasHeight, 329.9f);
    }
}

}  // namespace
}  // namespace od
