// Prints the game's speed figures beside their floors and limits. It takes the game's --settings and --remote-config,
// and makes each measurement in a process of its own: `orchardrop-speed --measure NAME`, which is also the thing to
// run under a profiler.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string_view>
#include <vector>

#include "bench/speed/measurements.hpp"
#include "bench/speed/readings.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/strings.hpp"
#include "game/command_line.hpp"
#include "support/child_process.hpp"

namespace od::bench {
namespace {

// Also the name under which `Measure` finds this very program, to start it again as a child.
constexpr const char* kProgram = "orchardrop-speed";

// One line told by a child process, such as `diskOverFrame 12 3/1/0/8`: a name, a number and
// perhaps a note. The note is read as a single word, so anything after a space in it is lost.
struct Reading {
    double value = 0;
    std::string note;
    /// By the clock, from the start of the process.
    double arrivalMs = 0;
};
using Readings = std::map<std::string, Reading>;

// Runs a command to its end and collects the lines it prints by name; a name told twice keeps the
// later number. Throws with the child's error output if it exits with anything but 0, so a failed
// measurement never yields figures.
Readings Run(std::vector<std::string> command) {
    // Taken before the process is started, so that arrival times include its launch.
    const auto start = std::chrono::steady_clock::now();
    test::ChildProcess process(std::move(command));
    Readings readings;
    while (const auto line = process.ReadLine()) {
        std::istringstream words(*line);
        std::string name;
        words >> name;
        Reading& reading = readings[name];
        words >> reading.value >> reading.note;
        reading.arrivalMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    if (process.WaitForExit() != 0) throw std::runtime_error("a measurement failed:\n" + process.ErrorOutput());
    return readings;
}

/// Keeps the lesser of each: disturbances only ever add.
void KeepBest(Readings& best, const Readings& run) {
    for (const auto& [name, reading] : run) {
        Reading& kept = best.try_emplace(name, reading).first->second;
        // The number and the arrival are kept apart, as the best of each may come from different
        // runs: 50 at 200 ms and then 45 at 220 ms leave 45 at 200 ms. Worked out first, because
        // copying the reading overwrites the arrival. The note stays with its number.
        const double arrivalMs = std::min(kept.arrivalMs, reading.arrivalMs);
        if (reading.value < kept.value) kept = reading;
        kept.arrivalMs = arrivalMs;
    }
}

// One printed line. An absent floor or limit leaves its column blank, and a row without a limit
// cannot be missed.
struct Row {
    std::string figure;
    double measured = 0;
    std::optional<double> floor;
    std::optional<double> limit;
    std::string remark;
};

// Runs the measurements one after another as child processes and prints their rows as they come
// in. Each row goes through `Print(const Row&)`, which remembers a miss for the final answer.
class Report {
public:
    Report(std::vector<std::string> gameFlags, std::chrono::seconds busyDisk)
        : _gameFlags(std::move(gameFlags)), _busyDisk(busyDisk) {}

    /// Whether every limit was kept.
    bool Print() {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        fmt::print("In a window of {}x{}, as each measure checks; video driver: {}\n", kWindowWidth, kWindowHeight,
                   driver ? driver : "");
        fmt::print(kColumns, "", "measured", "floor", "limit", "", "");
        PrintStartAndMemory();
        PrintFullBoard();
        PrintWorstFrame();
        PrintRest();
        if (_busyDisk.count() > 0) {
            PrintBusyDisk(_gameFlags, "Play beside a busy disk");
            // Every service writes its log and the event cache as the level ends, which the shipped settings leave out.
            if (std::ranges::find(_gameFlags, "--settings") == _gameFlags.end()) {
                // `canonical` also drops a trailing slash, so that the parent is really the folder
                // above the assets: `/game/assets/` leads to `/game/config/all-modules.json`.
                const auto settings = std::filesystem::canonical(AssetsDir()).parent_path() / "config/all-modules.json";
                std::vector<std::string> flags = _gameFlags;
                flags.insert(flags.end(), {"--settings", settings.string()});
                PrintBusyDisk(flags, "All modules, busy disk");
            }
        }
        return _allKept;
    }

private:
    static constexpr std::string_view kColumns = "{:<52}{:>9}{:>9}{:>9}  {:<7}{}\n";

    Readings Measure(const std::string& name, const test::TempDir& dataDir = {}) const {
        return Measure(name, _gameFlags, dataDir);
    }
    // The default folder is a temporary that lives until the call returns. `Run` waits for the
    // child, so the folder outlasts the process that uses it.
    static Readings Measure(const std::string& name, const std::vector<std::string>& gameFlags,
                            const test::TempDir& dataDir = {}) {
        std::vector<std::string> command{test::BuiltProgram(kProgram), "--measure", name, "--data-dir", dataDir.Path()};
        command.insert(command.end(), gameFlags.begin(), gameFlags.end());
        return Run(std::move(command));
    }

    void Print(const Row& row) {
        const auto text = [](std::optional<double> number) { return number ? fmt::format("{:.4g}", *number) : ""; };
        // A figure equal to its limit still keeps it, which is what lets a limit of 0 be met.
        const bool missed = row.limit && row.measured > *row.limit;
        _allKept &= !missed;
        fmt::print(kColumns, row.figure, text(row.measured), text(row.floor), text(row.limit), missed ? "MISSED" : "",
                   row.remark);
        // Shows the row before the next measurement, which may take minutes, even when the output
        // goes to a pipe.
        std::fflush(stdout);
    }

    void PrintStartAndMemory() {
        constexpr int kStarts = 9;
        constexpr double kStartFactor = 1.5, kMemoryAllowance = 64;
        // Shared by all the starts of the game, so later ones find whatever earlier ones left
        // there.
        const test::TempDir dataDir;
        Readings empty, game;
        // The empty window and the game take turns, so that a passing load on the machine falls on
        // both.
        for (int start = 0; start < kStarts; ++start) {
            KeepBest(empty, Run({test::BuiltProgram("orchardrop-empty-window")}));
            KeepBest(game, Measure("first-frame", dataDir));
        }
        const Reading &floor = empty.at("firstFrameCpu"), &first = game.at("firstFrameCpu");
        const std::string remark = fmt::format("best of {}; floor: an empty window", kStarts);
        // The limit follows the machine: a floor of 40 ms allows the game 60 ms.
        Print({"First frame, main thread's CPU ms", first.value, floor.value, floor.value * kStartFactor, remark});
        Print({"First frame, ms by the clock", first.arrivalMs, floor.arrivalMs, floor.arrivalMs * kStartFactor});

        const Readings tour = Measure("drawn-tour");
        const double emptyMemory = empty.at("memory").value;
        // Here the allowance is added, not multiplied: an empty window of 50 MiB allows 114 MiB.
        Print({"Peak memory over menu, popups and a level, MiB", tour.at("memory").value, emptyMemory,
               emptyMemory + kMemoryAllowance,
               fmt::format("textures at most: {:.0f}, rasters made: {}", tour.at("textures").value,
                           tour.at("textures").note)});
        Print({"Worst frame with its drawing, main thread's CPU ms",
               tour.at("drawnCpu").value,
               {},
               {},
               tour.at("drawnCpu").note});
        Print({"Most draw calls on that tour",
               tour.at("drawCalls").value,
               {},
               {},
               tour.at("drawCalls").note + " at its end"});
    }

    void PrintFullBoard() {
        constexpr double kPhysicsFactor = 3, kDrawCalls = 40;
        const Readings board = Measure("full-board");
        const double physics = board.at("physics").value;
        const std::string level = fmt::format("Level with {} pieces awake", board.at("pieces").value);
        // The physics time comes from the same run as the update, so both meet the same load.
        // Physics of 0.4 ms allows an update of 1.2 ms.
        Print({level + ", median update ms", board.at("update").value, physics, physics * kPhysicsFactor,
               "floor: its physics"});
        Print({level + ", draw calls", board.at("drawCalls").value, {}, kDrawCalls});
    }

    void PrintWorstFrame() {
        constexpr int kTours = 3;
        constexpr double kLongestUpdate = 8;
        Readings tour;
        // Each run tells its worst frame, and the least of these is kept. A hitch in one run is
        // thereby dropped, while a frame that is slow in all three still shows.
        for (int run = 0; run < kTours; ++run) KeepBest(tour, Measure("tour"));
        const Reading &cpu = tour.at("updateCpu"), &clock = tour.at("updateClock");
        Print({fmt::format("Worst update, {} popups and a level, CPU ms", tour.at("popups").value),
               cpu.value,
               {},
               kLongestUpdate,
               fmt::format("best of {}; {}", kTours, cpu.note)});
        Print({"Worst update, ms by the clock", clock.value, {}, kLongestUpdate, clock.note});
    }

    void PrintRest() {
        const Readings rest = Measure("rest");
        for (const std::string screen : {"menu", "board"}) {
            for (const bool drawn : {false, true}) {
                // The names have to match those that `CountAllocations` tells: `menu`,
                // `menuDrawn`, `board` and `boardDrawn`.
                const Reading& reading = rest.at(screen + (drawn ? "Drawn" : ""));
                Print({fmt::format("Resting {}{}, median frame's allocations", screen, drawn ? ", drawn" : ""),
                       reading.value,
                       {},
                       0,
                       fmt::format("{} of {} frames allocate", reading.note, kRestFrames)});
            }
        }
    }

    void PrintBusyDisk(const std::vector<std::string>& gameFlags, std::string_view title) {
        const Readings disk = Measure("busy-disk", gameFlags);
        const auto figure = [&](const std::string& name) { return disk.at(name).value; };
        const std::string play = fmt::format("{}, {} min", title, _busyDisk.count() / 60.0);
        // The note packs four counts in the order in which `PlayBesideBusyDisk` writes them. A
        // slow frame can be in several of them or in none, so they need not add up to the figure.
        // The pieces are views into `disk`, which must outlive them.
        const std::vector<std::string_view> waits = od::Split(disk.at("diskOverFrame").note, '/');
        const std::vector<std::string_view> locks = od::Split(disk.at("diskLockMs").note, '/');
        Print({play + ": frames over 16.7 ms",
               figure("diskOverFrame"),
               {},
               {},
               fmt::format("of {:.0f}; {} waited for a sync, {} for a write, {} for the sync thread's lock, {} read an "
                           "asset file",
                           figure("diskFrames"), waits.at(0), waits.at(1), waits.at(2), waits.at(3))});
        Print({"Main thread's appends to service logs", figure("diskAppends"), {}, 0});
        Print({"Frames over 100 ms", figure("diskOverLong")});
        Print({"Worst frame, ms", figure("diskWorst")});
        Print({"Main thread's ms in sync calls", figure("diskSyncMs"), {}, 0, disk.at("diskSyncMs").note + " calls"});
        Print({"Main thread's ms blocked on the sync thread's lock",
               figure("diskLockMs"),
               {},
               {},
               fmt::format("{} commits; {} handed to the sync thread", locks.at(0), locks.at(1))});
    }

    std::vector<std::string> _gameFlags;
    std::chrono::seconds _busyDisk;
    bool _allKept = true;
};

}  // namespace
}  // namespace od::bench

int main(int argc, char** argv) {
    using namespace od::bench;
    std::string measurement;
    std::chrono::seconds busyDisk{};
    const std::array flags{
        od::Flag{"--measure", "NAME", "Makes one measurement in this process",
                 [&](const std::string& name) { measurement = name; }},
        od::Flag{"--busy-disk", "MINUTES",
                 "Also plays for so long beside another program that keeps the data folder's disk busy, and as long "
                 "again with every module on unless --settings is given (default: not)",
                 [&](const std::string& minutes) {
                     // Takes fractions of a minute, rounded to whole seconds: 1.5 becomes 90.
                     busyDisk = std::chrono::seconds(std::lround(60 * std::stod(minutes)));
                 }}};
    const auto read = od::ReadCommandLine(kProgram, argc, argv, flags);
    // An `int` in place of the options means that there is nothing to run, and is the status to
    // exit with.
    if (const int* status = std::get_if<int>(&read)) return *status;
    // A driver that is already set in the environment wins. Set before any child is started, as
    // children inherit it.
    setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
    try {
        if (measurement.empty()) {
            // Hands on every argument, `--busy-disk` too, which is how the child that measures it
            // learns how long to play. Children are given `--measure`, so they take the other
            // branch and start no report of their own.
            return Report({argv + 1, argv + argc}, busyDisk).Print() ? EXIT_SUCCESS : EXIT_FAILURE;
        }
        Measure(measurement, std::get<od::GameOptions>(read), busyDisk);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", kProgram, error.what());
        return EXIT_FAILURE;
    }
}
