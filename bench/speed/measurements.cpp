#include "bench/speed/measurements.hpp"

#include <fmt/core.h>

#include <csignal>

#include <algorithm>
#include <functional>
#include <map>
#include <thread>

#include "bench/speed/readings.hpp"
#include "bench/support/allocation_counter.hpp"
#include "bench/support/pile.hpp"
#include "driver/driver.hpp"
#include "driver/screen_examples.hpp"
#include "driver/screen_lookup.hpp"
#include "engine/core/assets.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/renderer.hpp"
#include "engine/storage/file_queue.hpp"
#include "engine/storage/journal_sync.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "support/child_process.hpp"
#include "support/game_script.hpp"
#include "ui/framework/screens/ui_frame_helper.hpp"
#include "ui/framework/screens/window_controller.hpp"

namespace od::bench {
namespace {

using Stopwatch = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kSecond = drive::Driver::kFramesPerSecond;

UIFrame& Frame() {
    return UIFrameHelper::Instance()->GetUIFrame();
}

class Player : public test::GameScript {
public:
    explicit Player(GameOptions options, const Action& beforeStart = {})
        : driver({.game = std::move(options), .now = DateTime(2027, 3, 4, 10)}, beforeStart) {}

    /// Closes the popups that open by themselves on the way.
    void Reach(std::string_view window) {
        constexpr int kPatience = 60 * kSecond;
        for (int frames = 0, readyFor = 0; readyFor < kSecond; ++frames) {
            if (frames == kPatience) throw std::runtime_error(fmt::format("{} was not reached", window));
            RunFrames();
            readyFor = drive::IsScreenReady(window) ? readyFor + 1 : 0;
            const WindowController* current = Frame().CurrentWindow();
            if (current && current->IsPopup() && frames % kSecond == 0) Frame().CloseCurrentWindow();
        }
    }

    void EnterLevel() {
        Tap("playButton");
        Reach("GameplayWindow");
    }

    /// After a level has ended: closes or plays on from whatever opens, as a player would.
    void PlayOn() {
        constexpr int kPatience = 120;
        for (int second = 0; !drive::IsScreenReady("GameplayWindow"); ++second) {
            if (second == kPatience) throw std::runtime_error("no way back to a level was found");
            std::vector<std::string> ways = Controls();
            const auto isWayOn = [](const std::string& name) { return name == "closeButton" || name == "playButton"; };
            if (std::ranges::any_of(ways, isWayOn)) std::erase_if(ways, std::not_fn(isWayOn));
            if (!ways.empty()) Tap(Rng().Pick(ways));
            RunFrames(kSecond);
        }
    }

    void DropPieces(int count) {
        for (int drop = 0; drop < count; ++drop) {
            Tap(Vec2(Rng().Range(0.2f, 0.8f), 0.5f));
            RunFrames(kSecond);
        }
    }

    drive::Driver driver;

private:
    std::string Exchange(const std::string& line) override { return driver.Answer(line); }
};

/// The largest of some values, and where it came up.
struct Worst {
    void Consider(double candidate, std::string_view place) {
        if (candidate > value) *this = {candidate, std::string(place)};
    }

    double value = 0;
    std::string where;
};

/// Times every frame but the very first on a walk through the loading screen, the menu, every popup and a level.
class Tour : public Scope {
public:
    /// `afterFrame` is timed with the frame.
    static void Walk(Player& player, const std::string& name, Action afterFrame = {}) {
        player.RunFrames();
        Tour tour;
        tour._afterFrame = std::move(afterFrame);
        tour.Listen(player.driver.FrameRan, [&tour] { tour.EndFrame(); });
        tour._lastEnd = Now();

        player.Reach("MenuWindow");
        Tell("popups", tour.OpenEveryPopup(player));
        player.Reach("MenuWindow");
        player.EnterLevel();
        player.DropPieces(kDrops);
        Tell(name + "Cpu", tour._cpu.value, tour._cpu.where);
        Tell(name + "Clock", tour._clock.value, tour._clock.where);
    }

private:
    static constexpr int kDrops = 20;

    struct Moment {
        double cpuMs = 0;
        Stopwatch::time_point clock;
    };
    static Moment Now() { return {ThreadCpuMs(), Stopwatch::now()}; }

    int OpenEveryPopup(Player& player) {
        int opened = 0;
        for (const auto& entry : TableOf(ScreenId{}).Entries()) {
            const auto id = static_cast<ScreenId>(entry.value);
            const auto* window = dynamic_cast<WindowController*>(Frame().FindScreen(id));
            if (!window || !window->IsPopup()) continue;
            Frame().ShowScreen(id, drive::ExampleProperties(id));
            player.RunFrames(kSecond);
            ++opened;
            if (Frame().CurrentWindow() == window) Frame().CloseCurrentWindow();
            player.RunFrames(kSecond / 2);
        }
        return opened;
    }

    /// From the end of the last frame, so that what is done between two frames, like opening a popup, counts too.
    void EndFrame() {
        if (_afterFrame) _afterFrame();
        const Moment now = Now();
        const WindowController* current = Frame().CurrentWindow();
        const std::string screen = current ? EnumName(current->GetScreenId()) : "";
        _cpu.Consider(now.cpuMs - _lastEnd.cpuMs, screen);
        _clock.Consider(Milliseconds(now.clock - _lastEnd.clock).count(), screen);
        _lastEnd = Now();
    }

    Action _afterFrame;
    Moment _lastEnd;
    Worst _cpu;
    Worst _clock;
};

/// The window that the game draws in, once it is drawn in. Throws unless it is the size that the figures name.
void ExpectNamedSize() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window) throw std::runtime_error("the window that is drawn in is not known");
    if (const std::string wrong = WrongSize(window); !wrong.empty()) throw std::runtime_error(wrong);
}

/// In the order of the game's own `main`.
void FirstFrame(GameOptions options) {
    Window window(options.windowSize);
    Game game(std::move(options), std::make_shared<SystemClock>(), 1);
    window.Attach(game.GetEngine());
    ExpectNamedSize();
    game.Start();
    game.GetEngine().RunFrame(0, true);
    WaitUntilDrawn();
    Tell("firstFrameCpu", ThreadCpuMs());
}

void UndrawnTour(GameOptions options) {
    Player player(std::move(options));
    Tour::Walk(player, "update");
}

void DrawnTour(GameOptions options) {
    constexpr int kFramesPerPicture = 6;  // drawing them all takes minutes where there is no graphics card
    Window window(options.windowSize);
    Player player(std::move(options), [&] { window.Attach(Engine::Current()); });
    ExpectNamedSize();
    Renderer& renderer = Use<Renderer>();
    renderer.OnPhase(Phase::Draw);
    int drawCalls = 0;
    std::size_t textureBytes = 0;
    Tour::Walk(player, "drawn", [&] {
        if (Time::Frame() % kFramesPerPicture != 0) return;
        renderer.OnPhase(Phase::Draw);
        WaitUntilDrawn();
        drawCalls = std::max(drawCalls, renderer.DrawCalls());
        textureBytes = std::max(textureBytes, renderer.GetStats().textureBytes);
    });
    Tell("memory", PeakMemoryMiB());
    Tell("drawCalls", drawCalls, std::to_string(renderer.DrawCalls()));
    Tell("textures", static_cast<double>(textureBytes) / (1 << 20), std::to_string(renderer.GetStats().rastersMade));
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Medians, which the few frames that another program interrupts do not move.
void FullBoard(GameOptions options) {
    constexpr int kPieces = 60;
    Player player(std::move(options));
    player.Reach("MenuWindow");
    GameplayController::Instance()->GetNode().GetInChildren<MultipleLevelManager>()->ClearActiveLevel();
    SavePile(kPieces);
    GameplayController::Instance()->Initialize();
    GameplayController::Instance()->PrepareGameplay();
    GamePiece::OnGamePieceMergeAttempt.RemoveAllListeners();
    player.EnterLevel();
    const auto& level = dynamic_cast<MergeLevel&>(*GameplayController::Instance()->CurrentLevel());

    std::vector<double> update, physics;
    Scope scope;
    scope.Listen(player.driver.FrameRan,
                 [&](Stopwatch::duration spent, bool /*drawn*/) { update.push_back(Milliseconds(spent).count()); });
    for (int frame = 0; frame < 20 * kSecond; ++frame) {
        WakeAll(level);
        const auto busyBefore = Use<Physics>().BusyTime();
        player.driver.RunFrames(1);
        physics.push_back(Milliseconds(Use<Physics>().BusyTime() - busyBefore).count());
    }
    Tell("pieces", static_cast<double>(level.GamePiecesInUse().size()));
    Tell("update", Median(update));
    Tell("physics", Median(physics));

    int drawCalls = 0;
    const Renderer& renderer = Use<Renderer>();
    for (int frame = 0; frame < kSecond; ++frame) {
        WakeAll(level);
        player.driver.RunFrames(1, true);
        drawCalls = std::max(drawCalls, renderer.DrawCalls());
    }
    Tell("drawCalls", drawCalls);
}

/// Tells the median frame's allocations and how many frames had any, after as many again in which buffers could grow to
/// their size.
void CountAllocations(Engine& engine, const std::string& name) {
    constexpr double kFrameSeconds = 1.0 / kSecond;
    for (const bool draw : {false, true}) {
        if (draw) Use<Renderer>();
        std::vector<double> counts;
        counts.reserve(kRestFrames);
        for (int frame = -kRestFrames; frame < kRestFrames; ++frame) {
            const AllocationCounter counter;
            engine.RunFrame(kFrameSeconds, draw);
            if (frame >= 0) counts.push_back(static_cast<double>(counter.Count()));
        }
        Tell(name + (draw ? "Drawn" : ""), Median(counts), std::to_string(kRestFrames - std::ranges::count(counts, 0)));
    }
}

void Rest(GameOptions options) {
    constexpr int kDrops = 8;
    Player player(std::move(options));
    player.Reach("MenuWindow");
    CountAllocations(player.driver.GetEngine(), "menu");
    player.EnterLevel();
    player.DropPieces(kDrops);
    player.Reach("GameplayWindow");
    player.RunSeconds(10);
    CountAllocations(player.driver.GetEngine(), "board");
}

/// Another program that keeps the disk busy, as an update being installed does: large writes past the system's cache,
/// into a file in `folder`. It stops by itself a minute after `length`, and when this ends, which removes the file.
class BusyDisk {
public:
    BusyDisk(const std::filesystem::path& folder, std::chrono::seconds length)
        : _file(folder / "busy-disk"),
          // A session of its own, so that the writes end with the loop.
          _writer({"setsid", "sh", "-c",
                   fmt::format("trap 'trap - TERM; kill 0' TERM; end=$(($(date +%s) + {}))\n"
                               "while [ \"$(date +%s)\" -lt \"$end\" ]; do\n"
                               "  dd if=/dev/zero of='{}' bs=1M count=4000 oflag=direct status=none & wait $!\n"
                               "done\n",
                               length.count() + 60, _file.string())}) {}
    BusyDisk(const BusyDisk&) = delete;
    BusyDisk& operator=(const BusyDisk&) = delete;
    ~BusyDisk() {
        _writer.SendSignal(SIGTERM);
        _writer.WaitForExit();
        std::error_code ignored;
        std::filesystem::remove(_file, ignored);
    }

private:
    std::filesystem::path _file;
    test::ChildProcess _writer;
};

/// Frames at the pace of a real screen, so that the disk is as busy beside each as beside a player's.
void PlayBesideBusyDisk(GameOptions options, std::chrono::seconds length) {
    constexpr double kFrameMs = 1000.0 / kSecond, kLongFrameMs = 100;
    constexpr int kFramesPerDrop = 3 * kSecond / 2;
    const BusyDisk disk(options.dataDir, length);
    Player player(std::move(options));
    player.Reach("MenuWindow");
    player.EnterLevel();

    int frames = 0, overFrame = 0, overLong = 0, overFrameSyncing = 0, overFrameWriting = 0, overFrameLocked = 0,
        overFrameReading = 0;
    std::size_t assetReads = AssetFiles::DiskReadsOfThisThread().size();
    double worst = 0;
    const DiskTally syncsBefore = SyncsOfThisThread(), locksBefore = LockWaitsOfThisThread(),
                    handedBefore = HandedOverOfThisThread();
    const std::uint64_t appendsBefore = FileQueue::AppendsOfThisThread();
    DiskTally syncs = syncsBefore, writes = WritesOfThisThread(), locks = locksBefore;
    const auto start = Stopwatch::now();
    auto next = start;
    Scope scope;
    scope.Listen(player.driver.FrameRan, [&](Stopwatch::duration spent, bool /*drawn*/) {
        const double ms = Milliseconds(spent).count();
        const DiskTally now = SyncsOfThisThread();
        const bool hasSynced = now.calls > syncs.calls;
        const DiskTally written = WritesOfThisThread();
        // A write that took a good part of the frame.
        const bool hasWaitedToWrite = Milliseconds(written.spent - writes.spent).count() > kFrameMs / 4;
        const std::size_t read = AssetFiles::DiskReadsOfThisThread().size();
        const bool hasReadAnAsset = read > assetReads;
        const DiskTally locked = LockWaitsOfThisThread();
        // Held by the thread that brings the saves to the disk for a good part of the frame.
        const bool hasWaitedForLock = Milliseconds(locked.spent - locks.spent).count() > kFrameMs / 4;
        syncs = now;
        writes = written;
        assetReads = read;
        locks = locked;
        overFrameLocked += ms > kFrameMs && hasWaitedForLock;
        overFrame += ms > kFrameMs;
        overLong += ms > kLongFrameMs;
        overFrameSyncing += ms > kFrameMs && hasSynced;
        overFrameWriting += ms > kFrameMs && hasWaitedToWrite;
        overFrameReading += ms > kFrameMs && hasReadAnAsset;
        worst = std::max(worst, ms);
        ++frames;
        // A late frame is not made up for by a hurried one, as on a screen.
        next =
            std::max(next + std::chrono::duration_cast<Stopwatch::duration>(Milliseconds(kFrameMs)), Stopwatch::now());
        std::this_thread::sleep_until(next);
    });
    while (Stopwatch::now() - start < length) {
        player.PlayOn();
        player.Tap(Vec2(Rng().Range(0.2f, 0.8f), 0.5f));
        player.RunFrames(kFramesPerDrop);
    }
    Tell("diskFrames", frames);
    Tell("diskOverFrame", overFrame,
         fmt::format("{}/{}/{}/{}", overFrameSyncing, overFrameWriting, overFrameLocked, overFrameReading));
    Tell("diskOverLong", overLong);
    Tell("diskAppends", static_cast<double>(FileQueue::AppendsOfThisThread() - appendsBefore));
    Tell("diskWorst", worst);
    Tell("diskSyncMs", Milliseconds(syncs.spent - syncsBefore.spent).count(),
         std::to_string(syncs.calls - syncsBefore.calls));
    Tell("diskLockMs", Milliseconds(locks.spent - locksBefore.spent).count(),
         fmt::format("{}/{}", locks.calls - locksBefore.calls, HandedOverOfThisThread().calls - handedBefore.calls));
}

}  // namespace

void Measure(std::string_view name, GameOptions options, std::chrono::seconds length) {
    const std::map<std::string_view, std::function<void(GameOptions)>> measurements{
        {"first-frame", FirstFrame},
        {"drawn-tour", DrawnTour},
        {"tour", UndrawnTour},
        {"full-board", FullBoard},
        {"rest", Rest},
        {"busy-disk", [length](GameOptions played) { PlayBesideBusyDisk(std::move(played), length); }}};
    options.windowSize = Vec2(kWindowWidth, kWindowHeight);
    measurements.at(name)(std::move(options));
}

}  // namespace od::bench
