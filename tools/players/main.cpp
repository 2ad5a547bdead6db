// Lets the scripted players play the bare board until they fail, and prints how they did. For tuning
// assets/data/board/stages.json.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <map>
#include <optional>

#include "app/signals/item_signals.hpp"
#include "engine/scene/engine.hpp"
#include "gameplay/board/board_layout.hpp"
#include "gameplay/board_features.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "gameplay/levels/merge_level.hpp"
#include "gameplay/stages/stage_unlock_param.hpp"
#include "players/scripted_player.hpp"

namespace od::players {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
// Ends a game that the player does not lose. At the step above, it comes to about 108,000 frames.
constexpr double kLongestGameSeconds = 30 * 60;

// The figures are all integers, so that `Spread` can take any of them through one kind of member
// pointer.
struct Outcome {
    int seconds = 0;
    int drops = 0;
    int score = 0;
    // Stages gained since the game began, not the stage reached.
    int doors = 0;
    int largestPiece = 0;
    /// Made of the piece that a race counts.
    int racePieces = 0;
};

/// The piece index that a tournament would count, if any.
std::optional<int> racePiece;

/// Has the staged level begin in that stage, with one piece of its smallest kind on the floor.
void SaveBoardInStage(int stage) {
    auto stages = StagedODRemoteConfig::StageUnlockParams();
    if (!stages) stages = StagedODDefaultsSO::Load().stageUnlockParam;
    // A stage past the end means the last one: with five stages, 9 becomes 4.
    stage = std::clamp(stage, 0, static_cast<int>(stages->size()) - 1);
    const int smallest = (*stages)[stage].minMaxIndex.x;
    OrchardropSaveData::currentLevel = {{smallest, Point::From(Vec2(0, board_layout::kLevelRect.min.y + 0.5f))}};
    OrchardropSaveData::currentInputPiece = {smallest, {}};
    // For a later stage, the piece that unlocks is taken from the stage before, as if play had
    // just come through that door.
    OrchardropSaveData::reachedMaxPieceIndex = stage == 0 ? smallest : (*stages)[stage - 1].unlockPieceIndex;
    OrchardropSaveData::lastStage = stage;
    OrchardropSaveData::lastScore = 0;
}

Outcome PlayOneGame(Strategy strategy, std::uint64_t seed, int stage) {
    Engine engine({.clock = std::make_shared<VirtualClock>(DateTime(2027, 1, 1, 0)), .seed = seed});
    // The save fields are static and outlive the engine, so each game sets them anew.
    // `SaveBoardInStage` has to follow, as it replaces the empty board.
    OrchardropSaveData::currentLevel = {};
    OrchardropSaveData::levelFail = false;
    OrchardropSaveData::lastStage = 0;
    if (stage > 0) SaveBoardInStage(stage);
    // Read back rather than taken from the parameter, which may have been clamped. A game that
    // begins in stage 2 and ends in stage 5 has opened 3 doors.
    const int firstStage = OrchardropSaveData::lastStage;
    int racePieces = 0;
    // Declared after the engine and the counter that its listener writes to, so it is destroyed
    // before both.
    Scope race;
    if (racePiece) {
        Use<BoardFeatures>().tournamentFruitIndex = [] { return racePiece; };
        race.Listen<ProgressEarned>([&](const ProgressSignalMeta& meta, const DiffInfo&) {
            if (meta.progressItemType == ProgressItemType::Fruit) racePieces += meta.amount;
        });
    }
    auto& controller = engine.Root().Add<GameplayController>();
    controller.Initialize();
    controller.PrepareGameplay();
    controller.StartGameplay({});

    // The cast is to a reference, so a level of another kind throws instead of giving null.
    auto& level = dynamic_cast<MergeLevel&>(*controller.CurrentLevel());
    // The complement gives the player a seed other than the engine's, yet one that the game number
    // still fixes.
    ScriptedPlayer player(strategy, ~seed);
    while (!level.IsFailed() && Time::Elapsed() < kLongestGameSeconds) {
        player.Play(level);
        engine.RunFrame(kFrameSeconds, false);
    }
    // Must precede the outcome, whose score, stage and largest piece are read from the save
    // fields.
    level.SaveLevel();
    return {RoundToInt(Time::Elapsed()),
            player.DropCount(),
            OrchardropSaveData::lastScore,
            OrchardropSaveData::lastStage - firstStage,
            OrchardropSaveData::reachedMaxPieceIndex,
            racePieces};
}

/// "lowest / median / highest".
std::string Spread(std::vector<Outcome> outcomes, int Outcome::*figure) {
    // Sorts its own copy, so the caller's order stays. It needs at least one outcome, which the
    // check on `--games` ensures. With an even count the median is the upper of the middle two: of
    // 20 games, the 11th.
    std::ranges::sort(outcomes, {}, figure);
    return fmt::format("{}/{}/{}", outcomes.front().*figure, outcomes[outcomes.size() / 2].*figure,
                       outcomes.back().*figure);
}

void Report(Strategy strategy, int games, int stage) {
    std::vector<Outcome> outcomes;
    std::map<int, int> gamesByDoors;
    // The game number is the seed, so every strategy meets the same seeds 1 to `games`.
    for (int game = 1; game <= games; ++game) {
        ++gamesByDoors[outcomes.emplace_back(PlayOneGame(strategy, game, stage)).doors];
    }
    fmt::print("{:9} seconds {:14} drops {:14} score {:18} largest {:9} doors", EnumName(strategy),
               Spread(outcomes, &Outcome::seconds), Spread(outcomes, &Outcome::drops),
               Spread(outcomes, &Outcome::score), Spread(outcomes, &Outcome::largestPiece));
    // The map is ordered, so the counts come out by rising number of doors; `0:3 2:17` means that
    // three games opened none and seventeen opened two.
    for (const auto& [doors, count] : gamesByDoors) fmt::print(" {}:{}", doors, count);
    if (racePiece) {
        int made = 0;
        int seconds = 0;
        for (const Outcome& outcome : outcomes) {
            made += outcome.racePieces;
            seconds += outcome.seconds;
        }
        // The rate is taken over all games together, so long games weigh more: 30 pieces in 600
        // seconds give 3.00. The lower bound of one second avoids a division by zero.
        fmt::print(" race {} a minute {:.2f}", Spread(outcomes, &Outcome::racePieces),
                   60.0 * made / std::max(seconds, 1));
    }
    fmt::print("\n");
}

}  // namespace
}  // namespace od::players

int main(int argc, char** argv) {
    using namespace od;
    CLI::App app(
        "Plays Orchardrop's board by script. Figures are lowest/median/highest; doors are opened:games; a race is "
        "the pieces counted in a game, and how many a minute of play makes.");
    int games = 20;
    bool isEndless = false;
    int stage = 0;
    app.add_option("--games", games, "Games for each player")->check(CLI::PositiveNumber);
    auto* endless = app.add_flag("--endless", isEndless, "Play the endless level instead of the staged one");
    // Bound straight to the static setting, as is `--stages`, so parsing alone puts it in force.
    app.add_flag("--u-shape", OrchardropRemoteConfig::IsUShapeEnabled, "Give the endless level its round floor");
    app.add_option("--stages", StagedODRemoteConfig::StageUnlockParamsJson,
                   "Stages to try, as the remote key has them");
    // Excludes `--endless`, since the prepared board is one for the staged level.
    app.add_option("--stage", stage, "Begin the staged level in this stage, counted from 0")
        ->check(CLI::NonNegativeNumber)
        ->excludes(endless);
    // Left out, the index stays empty: no game listens for race pieces and the report has no race
    // column.
    app.add_option("--race-piece", players::racePiece,
                   "Count the pieces of this index that a game makes, as a race does")
        ->check(CLI::NonNegativeNumber);
    // Returns from `main` on a bad option or a request for help, so no game is played then.
    CLI11_PARSE(app, argc, argv);

    // Set once for all games, after parsing has settled the flag.
    OrchardropRemoteConfig::IsStagedLevelActive = !isEndless;
    for (const auto strategy : EnumValues<players::Strategy>()) players::Report(strategy, games, stage);
}
