#include "engine/platform/main_loop.hpp"

#include <algorithm>
#include <thread>

#include "engine/platform/quit_signals.hpp"
#include "engine/platform/window.hpp"
#include "engine/scene/engine.hpp"

namespace od {

void MainLoop::Run() {
    RunFrame();  // the start hooks come before any news of the window
    while (Step()) {
    }
    _engine.Quit();
}

bool MainLoop::Step() {
    constexpr int kBackgroundTickMilliseconds = 250;
    _window.PollEvents();
    if (_window.IsCloseRequested() || HasQuitSignalArrived()) return false;
    FollowWindow();
    if (_engine.IsPaused()) {
        Send<BackgroundTick>();
        Window::WaitForEvent(kBackgroundTickMilliseconds);
    } else {
        RunFrame();
        std::this_thread::sleep_until(_nextFrame);
    }
    return true;
}

void MainLoop::FollowWindow() {
    // A phone's order: the focus goes before the pause and comes back after it.
    if (!_window.HasFocus()) _engine.SetFocus(false);
    _engine.SetPaused(_window.IsMinimised());
    _engine.SetFocus(_window.HasFocus());
}

void MainLoop::RunFrame() {
    const auto now = Stopwatch::now();
    _engine.RunFrame(std::chrono::duration<double>(now - std::exchange(_lastFrame, now)).count(), true);
    const auto period = Stopwatch::duration(std::chrono::seconds(1)) / _engine.TargetFrameRate();
    _nextFrame = std::max(_nextFrame + period, Stopwatch::now());  // late frames are not made up for
}

}  // namespace od
