#pragma once

#include <chrono>

#include "engine/scene/event.hpp"

namespace od {

class Engine;
class Window;

/// Sent a few times a second while the window is minimised and no frames run, for what stands in for the system's own
/// background work, such as posting notifications.
struct BackgroundTick : Signal<> {};

/// Runs the engine's frames at its target rate and tells it of the window's life cycle. As on a phone, a paused game
/// runs no frames at all.
class MainLoop {
public:
    MainLoop(Engine& engine, Window& window) : _engine(engine), _window(window) {}

    /// Until the window is closed, a quit signal arrives or the game asks for it; then quits the engine.
    void Run();
    /// One turn, with the sleep after it. False, having done nothing, when it is time to quit.
    bool Step();

private:
    using Stopwatch = std::chrono::steady_clock;

    void FollowWindow();
    void RunFrame();

    Engine& _engine;
    Window& _window;
    Stopwatch::time_point _lastFrame = Stopwatch::now();
    Stopwatch::time_point _nextFrame = _lastFrame;
};

}  // namespace od
