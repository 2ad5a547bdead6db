#include "support/game_process.hpp"
#include "support/game_test.hpp"

namespace od {
namespace {

constexpr double kSecondsToMenu = 8;

/// The pieces as (index, x, y), in an order that does not depend on when they came.
std::vector<std::tuple<int, float, float>> PiecesOf(const Data& board) {
    std::vector<std::tuple<int, float, float>> pieces;
    for (const Data& piece : board["pieces"].Items()) {
        pieces.emplace_back(piece["index"].As<int>(), piece["x"].As<float>(), piece["y"].As<float>());
    }
    std::ranges::sort(pieces);
    return pieces;
}

/// Until the frame in which the board has come to rest.
bool RunUntilSettled(test::GameScript& game) {
    for (int frame = 0; frame < 900; ++frame) {
        game.RunFrames();
        for (const Data& signal : game.Do("signals")["signals"].Items()) {
            if (signal["name"].As<std::string>() == "GameplayActionStopped") return true;
        }
    }
    return false;
}

class BoardRestart : public test::GameTest, public testing::WithParamInterface<bool> {
protected:
    test::LaunchOptions Options() const {
        return {.remote = fmt::format(R"({{"IsStagedLevelActive": {}}})", GetParam())};
    }

    static void Play(test::GameScript& game, int drops) {
        game.RunSeconds(kSecondsToMenu);
        game.SendSignal("StartGameplay");
        for (int drop = 0; drop < drops; ++drop) {
            game.SendSignal("DropItem", fmt::format("[{}]", 0.3 + 0.1 * (drop % 5)));
            game.RunSeconds(1.5);
        }
    }

    /// The next start shows `board` again, and holds these members of the saved class as they were.
    void ExpectRestored(const Data& board, const Data& saved, std::initializer_list<const char*> keys) {
        Launch(Options());
        RunSeconds(kSecondsToMenu);
        const Data restored = Do("board");
        EXPECT_EQ(restored["current"].As<int>(), board["current"].As<int>());
        const auto expected = PiecesOf(board), pieces = PiecesOf(restored);
        ASSERT_EQ(pieces.size(), expected.size());
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            const auto [kind, x, y] = expected[index];
            EXPECT_THAT(pieces[index],
                        testing::FieldsAre(kind, testing::FloatNear(x, 1e-4f), testing::FloatNear(y, 1e-4f)));
        }
        for (const char* key : keys) {
            EXPECT_EQ(Saved("OrchardropSaveData")[key].As<int>(), saved[key].As<int>()) << key;
        }
    }
};

TEST_P(BoardRestart, ClosingTheWindowInMidLevelKeepsTheBoardTheScoreAndTheStage) {
    test::GameProcess before(dataDir.Path(), Options());
    Play(before, 45);
    before.RunSeconds(10);
    const Data board = before.Do("board");
    const Data saved = before.Saved("OrchardropSaveData");
    ASSERT_FALSE(saved["levelFail"].As<bool>());
    ASSERT_EQ(saved["lastStage"].As<int>() > 0, GetParam());
    before.Quit();

    ExpectRestored(board, saved, {"lastScore", "lastStage", "nextPieceIndex"});
}

TEST_P(BoardRestart, ACrashInMidDropBringsBackTheBoardOfTheLastSettledDropWithItsScores) {
    test::GameProcess before(dataDir.Path(), Options());
    Play(before, 30);
    before.RunSeconds(5);
    before.Do("signals");
    before.SendSignal("DropItem", "[0.5]");
    ASSERT_TRUE(RunUntilSettled(before));
    const Data board = before.Do("board");
    const Data saved = before.Saved("OrchardropSaveData");
    ASSERT_GT(saved["bestScore"].As<int>(), 0);
    before.SendSignal("DropItem", "[0.4]");
    before.RunFrames(5);
    before.Kill();

    ExpectRestored(board, saved, {"lastScore", "bestScore", "lastStage", "nextPieceIndex"});
}

INSTANTIATE_TEST_SUITE_P(Board, BoardRestart, testing::Bool(),
                         [](const auto& kind) { return kind.param ? "Staged" : "Endless"; });

TEST(BoardReplay, TheSameSeedAndFingerGiveTheSameGame) {
    const auto play = [](std::uint64_t seed) {
        const test::TempDir dataDir;
        test::GameProcess game(dataDir.Path(), {.seed = seed});
        game.WaitFor("MenuWindow");
        game.Tap("playButton");
        game.WaitFor("GameplayWindow");
        for (int drop = 0; drop < 15; ++drop) {
            game.Tap(Vec2(0.3f + 0.1f * static_cast<float>(drop % 5), 0.5f));
            game.RunSeconds(1.5);
        }
        return PiecesOf(game.Do("board"));
    };
    const auto first = play(3);
    EXPECT_EQ(play(3), first);
    EXPECT_NE(play(4), first);
}

}  // namespace
}  // namespace od
