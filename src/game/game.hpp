#pragma once

#include <cstdint>
#include <memory>

#include "engine/platform/instance_lock.hpp"
#include "engine/scene/engine.hpp"
#include "game/game_options.hpp"

namespace od {

/// The whole game, put together but with nobody to run its frames: that is the window's loop, or the driver.
/// Saves and remote values are static, so a process has one game in its life.
class Game {
public:
    /// Takes the data folder, installs the services and fills the registries. Throws `std::runtime_error` when the
    /// folder cannot be had.
    Game(GameOptions options, std::shared_ptr<Clock> clock, std::uint64_t seed);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    /// Saves nothing; `Engine::Quit` does.
    ~Game();

    /// Builds the scene. Until then the host may install modules of its own, or replace the game's.
    void Start();
    Engine& GetEngine() { return _engine; }

private:
    GameOptions _options;
    InstanceLock _lock;
    Engine _engine;
};

}  // namespace od
