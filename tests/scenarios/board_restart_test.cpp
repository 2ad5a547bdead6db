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

/// What the game has done since the last look, as far as these tests follow it.
struct Events {
    int drops = 0;
    int merges = 0;
    int raceFruit = 0;
    bool settled = false;
    /// The piece that the next one in hand will be.
    int announced = -1;
    /// Where the last of the race's fruit was made, as a viewport point.
    Vec2 raceFruitAt;

    void Look(test::GameScript& game) {
        for (const Data& signal : game.Do("signals")["signals"].Items()) {
            const auto name = signal["name"].As<std::string>();
            drops += name == "BoosterSupportFunctionCalled";
            merges += name == "UpdateGameProgress";
            settled = settled || name == "GameplayActionStopped";
            if (name == "NextPieceIndexChanged") announced = signal["args"].Items()[0].As<int>();
            if (name == "TournamentTargetFruitCreated") {
                ++raceFruit;
                raceFruitAt = signal["args"].Items()[0].As<Vec2>();
            }
        }
    }
};

/// Until the frame in which the board has come to rest.
bool RunUntilSettled(test::GameScript& game, Events& events) {
    events.settled = false;
    for (int frame = 0; frame < 900 && !events.settled; ++frame) {
        game.RunFrames();
        events.Look(game);
    }
    return events.settled;
}

/// What the board has paid for, as it stands or as it was saved.
struct Ledger {
    int score = 0;
    int best = 0;
    int stage = 0;
    /// The progress level, and the merges made towards the next.
    int progressLevel = 0;
    int progress = 0;
    /// The race's fruit.
    int fruit = 0;

    static Ledger Of(test::GameScript& game) {
        const Data board = game.Saved("OrchardropSaveData"), global = game.Saved("GlobalSaveData");
        return {board["lastScore"].As<int>(),
                board["bestScore"].As<int>(),
                board["lastStage"].As<int>(),
                global["ProgressLevel"]["amount"].As<int>(),
                global["progressLevelAmount"].As<int>(),
                global["Fruit"]["amount"].As<int>()};
    }
    /// With the default thresholds, from a first game.
    int Merges() const { return 20 * (progressLevel - 1) + progress; }
    bool operator==(const Ledger&) const = default;
};

void PrintTo(const Ledger& ledger, std::ostream* out) {
    *out << fmt::format("score {}, best {}, stage {}, progress {}.{}, fruit {}", ledger.score, ledger.best,
                        ledger.stage, ledger.progressLevel, ledger.progress, ledger.fruit);
}

float DropX(int drop) {
    return 0.3f + 0.1f * static_cast<float>(drop % 5);
}

/// Every piece of index 1 counts for a race that the player can never join, so that each one shows.
const char* const kRaceForSmallFruit = R"("TournamentFruitTargetId": 1,
    "TournamentUnlockConditionsJson": "{\"or\":[{\"and\":[{\"type\":\"0\",\"count\":1000}]}]}")";

class BoardRestart : public test::GameTest, public testing::WithParamInterface<bool> {
protected:
    test::LaunchOptions Options() const {
        return {.remote = fmt::format(R"({{"IsStagedLevelActive": {}, {}}})", GetParam(), kRaceForSmallFruit)};
    }

    static void Play(test::GameScript& game, int drops) {
        game.RunSeconds(kSecondsToMenu);
        game.SendSignal("StartGameplay");
        for (int drop = 0; drop < drops; ++drop) {
            game.SendSignal("DropItem", fmt::format("[{}]", DropX(drop)));
            game.RunSeconds(1.5);
        }
    }

    /// The next start shows `board` again with `current` in hand, and holds these members of the saved class as they
    /// were.
    void ExpectRestored(const Data& board, int current, const Data& saved, std::initializer_list<const char*> keys) {
        Launch(Options());
        RunSeconds(kSecondsToMenu);
        const Data restored = Do("board");
        EXPECT_EQ(restored["current"].As<int>(), current);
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

    ExpectRestored(board, board["current"].As<int>(), saved, {"lastScore", "lastStage", "nextPieceIndex"});
}

TEST_P(BoardRestart, ACrashInMidDropBringsBackTheBoardOfThatDropWithItsScoresProgressAndFruit) {
    test::GameProcess before(dataDir.Path(), Options());
    Play(before, 30);
    Events events;
    ASSERT_TRUE(RunUntilSettled(before, events));
    // Quick drops, until one has merged since the board last came to rest.
    for (int drop = 0; drop < 40; ++drop) {
        before.SendSignal("DropItem", fmt::format("[{}]", DropX(drop)));
        for (int frame = 0; frame < 36; ++frame) {
            before.RunFrames();
            events.Look(before);
            if (events.settled) events = {.announced = events.announced};
        }
        if (events.merges > 0 && before.Do("board")["canDrop"].As<bool>()) break;
    }
    ASSERT_GT(events.merges, 0);

    // The board as it was at the end of the last frame with a drop or a merge, a few frames before the kill.
    before.SendSignal("DropItem", "[0.4]");
    std::optional<Data> board;
    for (int frame = 0; frame < 5; ++frame) {
        const int merges = events.merges;
        before.RunFrames();
        events.Look(before);
        if (frame == 0 || events.merges > merges) board = before.Do("board");
    }
    const Ledger atKill = Ledger::Of(before);
    const Data saved = before.Saved("OrchardropSaveData");
    ASSERT_GT(atKill.best, 0);
    before.Kill();

    ExpectRestored(*board, events.announced, saved, {"lastStage"});
    EXPECT_EQ(Ledger::Of(*this), atKill);
}

TEST_P(BoardRestart, AKillRightAfterAMergeKeepsWhatItPaidAndTheSameDropAgainPaysOnlyForItsOwnMerges) {
    test::GameProcess before(dataDir.Path(), Options());
    Play(before, 10);
    Events events;
    float x = 0;
    // Drops onto a board at rest, until one makes the race's fruit.
    for (int drop = 0; drop < 60 && events.raceFruit == 0; ++drop) {
        events.Look(before);
        events = {};
        x = DropX(drop * 3);
        before.SendSignal("DropItem", fmt::format("[{}]", x));
        for (int frame = 0; frame < 600 && events.raceFruit == 0 && !events.settled; ++frame) {
            before.RunFrames();
            events.Look(before);
        }
    }
    ASSERT_EQ(events.raceFruit, 1);
    const Ledger atKill = Ledger::Of(before);
    before.Kill();

    Launch(Options());
    RunSeconds(kSecondsToMenu);
    EXPECT_EQ(Ledger::Of(*this), atKill);
    // From here on every merge pays once, and the one under way at the kill, paid already, pays no more.
    Events again;
    again.Look(*this);
    again = {};
    SendSignal("StartGameplay");
    RunFrames();
    const Data board = Do("board");
    EXPECT_TRUE(std::ranges::any_of(board["pieces"].Items(), [&](const Data& piece) {
        return piece["index"].As<int>() == 1 &&
               Distance(Vec2(piece["x"].As<float>(), piece["y"].As<float>()), events.raceFruitAt) < 1e-3f;
    })) << "the fruit is made where it was, as its merge makes it";

    ASSERT_TRUE(RunUntil([this] { return Do("board")["canDrop"].As<bool>(); }, 10));
    again.Look(*this);
    EXPECT_EQ(again.raceFruit, 0) << "the race's fruit of the merge under way at the kill is made again";
    const Ledger restored = Ledger::Of(*this);
    EXPECT_EQ(restored.fruit, atKill.fruit) << "the race's fruit of the merge under way at the kill is paid again";
    again = {};
    SendSignal("DropItem", fmt::format("[{}]", x));
    ASSERT_TRUE(RunUntilSettled(*this, again));
    const Ledger after = Ledger::Of(*this);
    EXPECT_EQ(after.Merges() - restored.Merges(), again.merges);
    EXPECT_EQ(after.fruit - restored.fruit, again.raceFruit);
}

INSTANTIATE_TEST_SUITE_P(Board, BoardRestart, testing::Bool(),
                         [](const auto& kind) { return kind.param ? "Staged" : "Endless"; });

/// A quick player, by seconds between drops.
class CrashAtPace : public test::GameTest, public testing::WithParamInterface<double> {};

TEST_P(CrashAtPace, LosesNoMoreThanTheLastDropAndAFailAfterItShowsNoBestScoreBelowTheBest) {
    const test::LaunchOptions options{.remote = fmt::format("{{{}}}", kRaceForSmallFruit)};
    test::GameProcess before(dataDir.Path(), options);
    before.RunSeconds(kSecondsToMenu);
    before.SendSignal("StartGameplay");
    Events events;
    for (int drop = 0; drop < 24; ++drop) {
        before.SendSignal("DropItem", fmt::format("[{}]", DropX(drop * 2)));
        before.RunSeconds(GetParam());
        events.Look(before);
    }
    before.SendSignal("DropItem", "[0.5]");
    before.RunFrames(5);
    events.Look(before);
    const Ledger atKill = Ledger::Of(before);
    ASSERT_GT(atKill.best, 0);
    before.Kill();

    Launch(options);
    RunSeconds(kSecondsToMenu);
    const Ledger restored = Ledger::Of(*this);
    EXPECT_EQ(restored, atKill);
    // Each drop left a piece on the board or went into a merge; one under way still counts its two pieces as one.
    const int dropsKept = static_cast<int>(Do("board")["pieces"].Items().size()) + restored.Merges();
    EXPECT_GE(dropsKept, events.drops - 1);
    EXPECT_LE(dropsKept, events.drops);

    SendSignal("StartGameplay");
    RunSeconds(1);
    SendSignal("LevelFinished", "[false]");
    WaitFor("FinishFailPopup");
    RunSeconds(1);  // the badge springs in
    const Ledger atFail = Ledger::Of(*this);
    std::optional<int> score;
    bool isBestShown = false;
    for (const Data& text : Do("texts")["texts"].Items()) {
        if (text["screen"].As<std::string>() != "FinishFailPopup") continue;
        const auto name = text["name"].As<std::string>();
        if (name == "scoreText") score = std::stoi(text["text"].As<std::string>());
        isBestShown = isBestShown || name == "highScoreText";
    }
    EXPECT_EQ(score, atFail.score);
    // In a first game every score that stands is a best one, and nothing else is.
    EXPECT_EQ(isBestShown, atFail.score == atFail.best) << "Best score! under " << atFail.score;
}

INSTANTIATE_TEST_SUITE_P(Board, CrashAtPace, testing::Values(0.6, 1.0, 1.5), [](const auto& pace) {
    return fmt::format("Every{}ms", static_cast<int>(pace.param * 1000));
});

/// With every module and feature on, the game's own threads (saves, assets, analytics) and the services' answers run
/// beside play: none of them may reach the board at a moment that the machine's speed chooses.
class BoardReplay : public testing::TestWithParam<bool> {};

TEST_P(BoardReplay, TheSameSeedAndFingerGiveTheSameGame) {
    const bool everythingOn = GetParam();
    const auto play = [everythingOn](std::uint64_t seed) {
        const test::TempDir dataDir;
        test::LaunchOptions options{.seed = seed};
        if (everythingOn) {
            options.remote = test::ExampleConfig("all-features");
            options.settings = test::ExampleConfig("all-modules");
        }
        test::GameProcess game(dataDir.Path(), options);
        game.RunSeconds(10);
        // What opens over the menu at first is closed, as a player would.
        for (int popup = 0; popup < 10 && !game.CanTap("playButton"); ++popup) {
            if (game.CanTap("closeButton")) game.Tap("closeButton");
            game.RunSeconds(1);
        }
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

INSTANTIATE_TEST_SUITE_P(Board, BoardReplay, testing::Bool(),
                         [](const auto& everythingOn) { return everythingOn.param ? "EverythingOn" : "Defaults"; });

}  // namespace
}  // namespace od
