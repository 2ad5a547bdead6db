#include <nlohmann/json.hpp>

#include "app/saves/global_save_data.hpp"
#include "engine/platform/main_loop.hpp"
#include "engine/platform/window.hpp"
#include "support/game_test.hpp"
#include "support/virtual_display.hpp"
#include "ui/screens/hud/collectible_hud.hpp"

namespace od {
namespace {

/// Small, since it is drawn in software.
constexpr Vec2 kWindowSize{270, 480};

/// A single stage whose pieces are so large that a handful overflow the box.
constexpr const char* kCrampedStages = R"([{"unlockPieceIndex": 11, "minMaxIndex": {"x": 0, "y": 11},
    "spawnPieceCount": 5, "scaling": {"ease": 0, "min": 4, "max": 4}, "mass": {"ease": 0, "min": 1, "max": 2}}])";

/// A base of its own, so that it outlives the engine.
struct GameWindow {
    test::VirtualDisplay display;
    Window window{kWindowSize};
};

/// The game in its window and under its own loop, played with the X server's mouse. The driver only looks on.
class RealWindow : public GameWindow, public test::GameTest {
protected:
    RealWindow() {
        // In real time no two runs merge alike, and a popup that celebrates a merge may open over the fail popup.
        const Json remote{{"StageUnlockParamsJson", kCrampedStages},
                          {"TournamentAvailable", false},
                          {"NewPieceUnlockIndex", 99},
                          {"GameProgressLevelThresholds", "100000"}};
        Launch({.remote = remote.dump(), .size = kWindowSize}, [this] { window.Attach(Engine::Current()); });
        _loop.emplace(Engine::Current(), window);
        StepUntil("the window", [this] { return !(_id = display.FindWindow("Orchardrop")).empty(); });
        display.Xdotool({"mousemove", "--window", _id, "1", "1"});
    }

    /// Gives up after a number of frames, not of seconds, so a slow machine only takes longer.
    void StepUntil(const std::string& awaited, const std::function<bool()>& done) {
        constexpr int kMostFrames = 3600;
        for (int frame = 0; frame < kMostFrames && _loop->Step(); ++frame) {
            if (done()) return;
        }
        throw std::runtime_error("waited in vain for " + awaited + " in " + Current());
    }
    void StepTo(const std::string& screen) {
        StepUntil(screen, [&] { return Current() == screen; });
    }
    std::string Current() { return Do("screens")["current"].As<std::string>(); }

    void Click(Vec2 viewportPoint) {
        display.Xdotool({"mousemove", "--window", _id, std::to_string(RoundToInt(viewportPoint.x * kWindowSize.x)),
                         std::to_string(RoundToInt((1 - viewportPoint.y) * kWindowSize.y)), "click", "1"});
    }
    /// As soon as it can be reached.
    void Click(const std::string& name) {
        StepUntil(name, [&] { return CanTap(name); });
        for (const Data& control : Do("controls")["controls"].Items()) {
            if (control["name"].As<std::string>() != name) continue;
            return Click(Vec2(control["x"].As<float>(), control["y"].As<float>()));
        }
    }

    /// Clicks across the box, and closes whatever else opens meanwhile.
    void DropUntilFailed() {
        constexpr int kMostTurns = 200;
        constexpr double kSecondsPerTurn = 0.4;
        for (int turn = 0; turn < kMostTurns && Current() != "FinishFailPopup"; ++turn) {
            if (Current() == "GameplayWindow") {
                if (Do("board")["canDrop"].As<bool>()) Click(Vec2(turn % 2 == 0 ? 0.3f : 0.7f, 0.5f));
            } else if (const char* wayOut = CanTap("noThanksButton") ? "noThanksButton" : "continueButton";
                       CanTap(wayOut)) {
                Click(wayOut);
            }
            StepUntil("the next turn", [end = Time::Elapsed() + kSecondsPerTurn] { return Time::Elapsed() >= end; });
        }
        StepTo("FinishFailPopup");
    }

private:
    std::optional<MainLoop> _loop;
    std::string _id;
};

TEST_F(RealWindow, TheMouseLeadsFromFirstLaunchThroughAFailedLevelToTheMenu) {
    StepTo("LoadingWindow");
    Click("playButton");
    StepTo("GameplayWindow");
    DropUntilFailed();
    EXPECT_EQ(GlobalSaveData::Gold.Amount(), 100);

    Click("buyAndContinueButton");
    StepUntil("the gold to be taken", [] { return GlobalSaveData::Gold.Amount() == 0; });
    DropUntilFailed();

    Click("closeButton");
    StepUntil("the warning", [this] { return std::ranges::count(Texts(), "Give up? You will lose:") > 0; });
    Click("closeButton");
    StepTo("FinishFailRedirectPopup");
    Click("homeButton");
    StepTo("MenuWindow");
    StepUntil("the level's gold to land", [this] {
        return CanTap("playButton") && Find<MenuGoldCollectibleHud>().CurrentAmount() == GlobalSaveData::Gold.Amount();
    });
}

}  // namespace
}  // namespace od
