/*
 * Opens a real Window on a virtual display and drives it from outside with xdotool commands, then
 * checks what MainLoop passes to the engine: picture size, clicks, wheel, text, focus, pause and
 * quit. What the display sends arrives in its own time, so the tests step the loop until a
 * condition holds. Window sizes are checked against a desktop of 1280x800, bare and under a window
 * manager that adds frames.
 */
#include "engine/platform/window.hpp"

#include <fmt/core.h>

#include "engine/input/input.hpp"
#include "engine/platform/desktop.hpp"
#include "engine/platform/main_loop.hpp"
#include "engine/render/display.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "support/engine_test.hpp"
#include "support/log_capture.hpp"
#include "support/virtual_display.hpp"

namespace od {
namespace {

using testing::ElementsAre;

/// A base of its own, so that it outlives the engine.
struct OpenWindow {
    // Declared before the window, so that it is up when the window opens and goes away after the
    // window has closed.
    test::VirtualDisplay display;
    Window window;
};

class WindowTest : public OpenWindow, public test::EngineTest {
protected:
    WindowTest() {
        window.Attach(engine);
        loop.Step();
        id = display.FindWindow("Orchardrop");
    }
    bool StepUntil(const std::function<bool()>& done) {
        return test::PollUntil(done, 20, [this] { loop.Step(); });
    }

    MainLoop loop{engine, window};
    std::string id;
};

TEST_F(WindowTest, FitsTheDesktopAndTakesClicksAfterAResize) {
    EXPECT_LT(Use<Display>().PixelSize().y, 800);
    EXPECT_NEAR(Use<Display>().Aspect(), 9.0 / 16, 0.01);

    Node& canvas = root.AddChild("canvas");
    canvas.Add<Canvas>(0);
    Node& corner = canvas.AddChild("corner").Place(anchor::kTopRight, {-100, -100}, {200, 200});
    corner.Add<TouchArea>();
    bool clicked = false;
    scope.Listen(corner.Add<Button>().OnClick, [&] { clicked = true; });

    display.Xdotool({"windowsize", id, "600", "500"});
    ASSERT_TRUE(StepUntil([] { return Use<Display>().PixelSize() == Vec2{600, 500}; }));
    // 575 of 600 across and 25 of 500 down is 25 pixels in from the top right corner. The first
    // window, under 800 high at 9:16, was about 450 wide at most, so this click lands only if the
    // layout followed the resize.
    display.Xdotool({"mousemove", "--window", id, "575", "25", "click", "1"});
    EXPECT_TRUE(StepUntil([&] { return clicked; }));
}

struct TooLargeWindow {
    // The window opens as a member, before the test's body runs, so the capture has to stand ahead
    // of it to hear its line.
    test::LogCapture windowLog;
    test::VirtualDisplay display;
    Window window{Vec2{2000, 3000}};
};

class TooLargeWindowTest : public TooLargeWindow, public test::EngineTest {};

TEST_F(TooLargeWindowTest, IsFittedToTheDesktopInItsShapeWithALine) {
    window.Attach(engine);
    MainLoop(engine, window).Step();
    // 3000 shrinks to 800, and 2000 x 800 / 3000 = 533.3 loses its fraction.
    EXPECT_EQ(Use<Display>().PixelSize(), (Vec2{533, 800}));  // as the display of 1280x800 has room for
    EXPECT_THAT(windowLog.Text(), testing::HasSubstr("A window of 2000x3000 does not fit the desktop of 1280x800, and "
                                                     "opens at 533x800"));
}

/// Under a window manager, whose title bar and edges must stay on the desktop too, and with no side below the least.
TEST(FramedWindow, FitsTheDesktopWithItsFrameAndSaysAtWhatSize) {
    const test::VirtualDisplay display(test::VirtualDisplay::Manager::Framing);
    for (const auto asked : {std::optional<Vec2>(), {{1280, 800}}, {{2000, 3000}}, {{100, 8192}}}) {
        const std::string name = asked ? fmt::format("{}x{}", asked->x, asked->y) : "unsized";
        test::LogCapture log;
        const Window window(asked);
        const auto [outer, width, height] = display.PlacementOf(display.FindWindow("Orchardrop"));
        const auto [left, top, right, bottom] = outer;
        EXPECT_GT(bottom - top, height) << name << ": framed";
        EXPECT_TRUE(left >= 0 && top >= 0 && right <= 1280 && bottom <= 800)
            << name << " at " << left << "," << top << " to " << right << "," << bottom;
        if (!asked) {
            EXPECT_NEAR(static_cast<double>(width) / height, 9.0 / 16, 0.01);
            continue;
        }
        EXPECT_EQ(bottom - top, 800) << name << ": as large as the desktop shows";
        EXPECT_THAT(log.Text(), testing::HasSubstr(fmt::format("opens at {}x{}", width, height))) << name;
        // Holds for 1280x800 (1.6) and 2000x3000 (0.67). 100x8192 is 0.012: at 800 high it would
        // be under 10 wide, so its width stays at 100 and the shape gives way.
        if (asked->x / asked->y > 0.1f) {
            EXPECT_NEAR(static_cast<double>(width) / height, asked->x / asked->y, 0.01) << name;
        } else {
            EXPECT_EQ(width, 100);
            EXPECT_THAT(log.Text(), testing::HasSubstr("not in its shape"));
        }
    }
}

TEST_F(WindowTest, PassesOnWheelKeysAndPaste) {
    std::string heard;
    Input& input = Use<Input>();
    scope.Listen(input.OnWheel, [&](const WheelInput& wheel) { heard += wheel.delta.y > 0 ? "up " : "down "; });
    scope.Listen(input.OnText, [&](const TextInput& typed) { heard += typed.text; });
    scope.Listen(input.OnKey, [&](Key key) { heard += key == Key::Enter ? "." : "?"; });
    input.SetTextWanted(true);
    Use<Desktop>().SetClipboardText("ig");
    display.Xdotool({"windowfocus", "--sync", id});
    loop.Step();

    // Button 4 is a wheel step up. Then "f" is typed, ctrl+v brings the clipboard's "ig" and
    // Return adds the full stop; any other key that reached OnKey would leave a "?" in the text.
    display.Xdotool({"mousemove", "--window", id, "50", "50", "click", "4", "key", "f", "ctrl+v", "Return"});
    StepUntil([&] { return heard.ends_with('.'); });
    EXPECT_EQ(heard, "up fig.");
}

TEST_F(WindowTest, RunsNoFramesWhileMinimisedAndQuitsAsAPhoneDoes) {
    std::vector<std::string> heard;
    int backgroundTicks = 0;
    scope.Listen(engine.AfterFocusChanged, [&](bool on) { heard.push_back(on ? "focus" : "blur"); });
    scope.Listen(engine.AfterPauseChanged, [&](bool on) { heard.push_back(on ? "pause" : "resume"); });
    scope.Listen(engine.AfterQuit, [&] { heard.push_back("quit"); });
    scope.Listen<BackgroundTick>([&] { ++backgroundTicks; });

    display.Xdotool({"windowunmap", id});
    ASSERT_TRUE(StepUntil([&] { return engine.IsPaused(); }));
    const auto frame = Time::Frame();
    // The ticks prove that the loop kept stepping, so an unchanged frame number means that frames
    // were held back, not that nothing ran.
    ASSERT_TRUE(StepUntil([&] { return backgroundTicks > 2; }));
    EXPECT_EQ(Time::Frame(), frame);

    display.Xdotool({"windowmap", "--sync", id, "windowfocus", id});
    ASSERT_TRUE(StepUntil([&] { return engine.HasFocus(); }));
    display.AskToClose(id);
    // Has to return by itself once the close request is taken in. The window had its focus back,
    // so blur and pause come again before quit.
    loop.Run();
    EXPECT_THAT(heard, ElementsAre("blur", "pause", "resume", "focus", "blur", "pause", "quit"));
}

TEST_F(WindowTest, NeverRunsFasterThanTheTargetRate) {
    engine.SetTargetFrameRate(20);
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 6; ++frame) loop.Step();
    // Six frames have five gaps of 1000 / 20 = 50 ms between them, hence 250; the first may start
    // without a wait.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
}

TEST(Desktop, OpensOnlyWebAndMailAddresses) {
    Desktop desktop;
    EXPECT_TRUE(desktop.OpenUrl("https://example.org/help"));
    for (const char* url : {"", "file:///bin/sh", "/bin/sh", "--help"}) EXPECT_FALSE(desktop.OpenUrl(url)) << url;
    EXPECT_EQ(desktop.LastOpenedUrl(), "https://example.org/help");
}

}  // namespace
}  // namespace od
