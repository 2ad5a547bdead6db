#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/saves/global_save_data.hpp"
#include "bench/support/bench_engine.hpp"
#include "game/registration.hpp"
#include "gameplay/levels/level_save_handler.hpp"
#include "sdk/core/save/save_manager.hpp"

namespace od::bench {
namespace {

using Stopwatch = std::chrono::steady_clock;

/// The least that an encrypted write can cost, committed as the game commits, its sync left to later: one prepared
/// statement on one row.
class BareDatabase {
public:
    explicit BareDatabase(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &_database);
        const std::string setUp = fmt::format(
            "PRAGMA key = \"x'{:064}'\"; PRAGMA journal_mode = WAL; PRAGMA synchronous = OFF;"
            "CREATE TABLE save (value TEXT); INSERT INTO save VALUES ('')",
            1);
        sqlite3_exec(_database, setUp.c_str(), nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(_database, "UPDATE save SET value = ?", -1, &_update, nullptr);
    }
    BareDatabase(const BareDatabase&) = delete;
    BareDatabase& operator=(const BareDatabase&) = delete;
    ~BareDatabase() {
        sqlite3_finalize(_update);
        sqlite3_close(_database);
    }

    bool Commit(const std::string& text) {
        sqlite3_bind_text(_update, 1, text.c_str(), -1, SQLITE_STATIC);
        return sqlite3_step(_update) == SQLITE_DONE && sqlite3_reset(_update) == SQLITE_OK;
    }

private:
    sqlite3* _database = nullptr;
    sqlite3_stmt* _update = nullptr;
};

struct SavingGame : BenchEngine {
    SavingGame() {
        RegisterSaves();
        engine.Root().Add<sdk::SaveManager>();
        sdk::SaveManager::SaveAllClasses();
    }

    std::string SavedBytes() const {
        std::string bytes;
        for (const auto& file : std::filesystem::directory_iterator(dataDir.Path() / "saves")) {
            if (file.path().extension() != ".db-shm") bytes += dataDir.Read(file.path());
        }
        return bytes;
    }
};

/// The worst and the 99th percentile beside the mean, which hides the few rounds that meet a busy disk.
class Spread {
public:
    void Add(std::chrono::duration<double> took) { _microseconds.push_back(1e6 * took.count()); }

    void Report(benchmark::State& state) {
        if (_microseconds.empty()) return;
        std::ranges::sort(_microseconds);
        state.counters["p99Us"] = _microseconds[_microseconds.size() * 99 / 100];
        state.counters["worstUs"] = _microseconds.back();
    }

private:
    std::vector<double> _microseconds;
};

/// Runs `save` and a bare commit in turns, so that both meet the same disk; times the save. Answers its mean time.
template <class Save>
std::chrono::duration<double> TakeTurns(benchmark::State& state, const SavingGame& game, const Save& save) {
    BareDatabase bare(game.dataDir.Path() / "bare.db");
    std::chrono::duration<double> saving{};
    std::chrono::duration<double> committing{};
    Spread spread;
    bool succeeded = true;
    int round = 0;
    for ([[maybe_unused]] auto _ : state) {
        const auto start = Stopwatch::now();
        succeeded &= bare.Commit(std::to_string(++round));
        const auto between = Stopwatch::now();
        succeeded &= save(round);
        const auto end = Stopwatch::now();
        committing += between - start;
        saving += end - between;
        spread.Add(end - between);
        state.SetIterationTime(std::chrono::duration<double>(end - between).count());
    }
    spread.Report(state);
    const auto rounds = static_cast<double>(state.iterations());
    state.counters["timesBare"] = saving / committing;
    state.counters["bareCommitUs"] = 1e6 * committing.count() / rounds;
    if (!succeeded) state.SkipWithError("a write failed");
    return saving / rounds;
}

void SaveChangedClass(benchmark::State& state) {
    constexpr double kMostTimesBare = 3;
    const SavingGame game;
    TakeTurns(state, game, [](int round) {
        GlobalSaveData::NthSessionOfTheDay = round;
        return sdk::SaveManager::SaveClass<GlobalSaveData>();
    });
    if (state.counters["timesBare"] > kMostTimesBare) state.SkipWithError("a save costs more than three bare commits");
}
BENCHMARK(SaveChangedClass)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

/// The snapshot that a board takes in each frame with a drop or a merge, saved at once. It runs on the main thread, so
/// it must stay within a millisecond.
void SaveBoardSnapshot(benchmark::State& state) {
    constexpr int kPieces = 60;
    constexpr int kColumns = 10;
    constexpr std::chrono::duration<double, std::milli> kMost(1);
    const SavingGame game;
    const auto took = TakeTurns(state, game, [](int round) {
        const float creep = 1e-4f * static_cast<float>(round);
        LevelSnapshot snapshot{.pieceToDrop = {2, {}},
                               .nextPieceIndex = 1,
                               .reachedMaxPieceIndex = 9,
                               .createdPieces = std::vector<int>(12, 1),
                               .playTime = round};
        for (int index = 0; index < kPieces; ++index) {
            const auto column = static_cast<float>(index % kColumns), row = static_cast<float>(index / kColumns);
            snapshot.pieces.push_back({index % 11, {-2.5f + 0.5f * column + creep, -3.5f + 0.5f * row, 0}});
        }
        LevelSaveHandler::SaveCurrentLevel(std::move(snapshot));
        return sdk::SaveManager::SaveClass<OrchardropSaveData>();
    });
    if (took > kMost) state.SkipWithError("a snapshot costs more than 1 ms");
}
BENCHMARK(SaveBoardSnapshot)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

void SaveUnchangedClass(benchmark::State& state) {
    const SavingGame game;
    const std::string before = game.SavedBytes();
    Spread spread;
    for ([[maybe_unused]] auto round : state) {
        const auto start = Stopwatch::now();
        sdk::SaveManager::SaveClass<GlobalSaveData>();
        spread.Add(Stopwatch::now() - start);
    }
    spread.Report(state);
    if (game.SavedBytes() != before) state.SkipWithError("an unchanged class was written");
}
BENCHMARK(SaveUnchangedClass)->Unit(benchmark::kMicrosecond);

/// A pause after one class has changed: its save, and folding the database's journal into the file, which is what
/// keeps a power loss or a journal that is lost while the game is away from costing anything.
void PauseAfterAChange(benchmark::State& state) {
    SavingGame game;
    Spread spread;
    for ([[maybe_unused]] auto round : state) {
        ++GlobalSaveData::NthSessionOfTheDay;
        const auto start = Stopwatch::now();
        game.engine.SetPaused(true);
        spread.Add(Stopwatch::now() - start);
        state.PauseTiming();
        game.engine.SetPaused(false);
        state.ResumeTiming();
    }
    spread.Report(state);
}
BENCHMARK(PauseAfterAChange)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace od::bench
