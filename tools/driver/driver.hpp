#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/data.hpp"
#include "game/game.hpp"

namespace od::drive {

struct DriverOptions {
    static constexpr std::string_view kTimePattern = "yyyy-MM-ddTHH:mm:ss";

    GameOptions game;
    std::uint64_t seed = 1;
    /// The local time at which the virtual clock starts; without it, the present.
    std::optional<DateTime> now;
};

/// Why a command could not be carried out.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The whole game with no display, a virtual clock and a scripted finger. docs/driver.md lists the commands.
class Driver {
public:
    /// Reads its members from `request` and adds its own to `answer`; throws to fail.
    using Command = std::function<void(const Data& request, Json& answer)>;

    static constexpr int kFramesPerSecond = 60;

    /// Builds the scene but runs no frame. `beforeStart` may replace services first.
    explicit Driver(DriverOptions options, const Action& beforeStart = {});

    /// One line of JSON in, one out; a failure is an answer too.
    std::string Answer(std::string_view line);
    void AddCommand(std::string name, Command command);

    /// As fast as the machine allows, but in real time while an HTTP request is under way or with `realTime`.
    void RunFrames(int count, bool draw = false, bool realTime = false);
    /// As closing the window.
    void Quit();
    bool HasQuit() const { return _hasQuit; }

    Engine& GetEngine() { return _game.GetEngine(); }
    VirtualClock& GetClock() { return *_clock; }

    /// Raised after every frame with the real time it took and whether it was drawn.
    Event<std::chrono::steady_clock::duration, bool> FrameRan;

private:
    void Run(const Data& request, Json& answer);

    std::shared_ptr<VirtualClock> _clock;
    Game _game;
    std::map<std::string, Command, std::less<>> _commands;
    bool _hasQuit = false;
};

}  // namespace od::drive
