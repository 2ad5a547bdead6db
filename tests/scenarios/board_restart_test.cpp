#include "support/game_process.hpp"
#include "support/game_test.hpp"

namespace od {
namespace {

constexpr double kSecondsToMenu = 8;

class BoardRestart : public test::GameTest, public testing::WithParamInterface<bool> {};

/// The pieces as (index, x, y), in an order that does not depend on when they came.
std::vector<std::tuple<int, float, float>> PiecesOf(const Data& board) {
    std::vector<std::tuple<int, float, float>> pieces;
    for (const Data& piece : board["pieces"].Items()) {
        pieces.emplace_back(piece["index"].As<int>(), piece["x"].As<float>(), piece["y"].As<float>());
    }
    std::ranges::sort(pieces);
    return pieces;
}

TEST_P(BoardRestart, ClosingTheWindowInMidLevelKeepsTheBoardTheScoreAndTheStage) {
    const bool isStaged = GetParam();
    const test::LaunchOptions options{.remote = fmt::format(R"({{"IsStagedLevelActive": {}}})", isStaged)};
    test::GameProcess before(dataDir.Path(), options);
    before.RunSeconds(kSecondsToMenu);
    before.SendSignal("StartGameplay");
    for (int drop = 0; drop < 45; ++drop) {
        before.SendSignal("DropItem", fmt::format("[{}]", 0.3 + 0.1 * (drop % 5)));
        before.RunSeconds(1.5);
    }
    before.RunSeconds(10);
    const Data board = before.Do("board");
    const Data saved = before.Saved("OrchardropSaveData");
    ASSERT_FALSE(saved["levelFail"].As<bool>());
    ASSERT_EQ(saved["lastStage"].As<int>() > 0, isStaged);
    before.Quit();

    Launch(options);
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
    for (const char* key : {"lastScore", "lastStage", "nextPieceIndex"}) {
        EXPECT_EQ(Saved("OrchardropSaveData")[key].As<int>(), saved[key].As<int>()) << key;
    }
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
