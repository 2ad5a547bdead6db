/*
 * Runs the game from the command line to its exit status. A status from ReadCommandLine ends the
 * program before any window opens; otherwise Play runs until the loop ends, and an exception from
 * it becomes a line on stderr and a status.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <exception>
#include <random>

#include "engine/platform/main_loop.hpp"
#include "engine/platform/quit_signals.hpp"
#include "engine/platform/window.hpp"
#include "game/command_line.hpp"
#include "game/game.hpp"

namespace od {
namespace {

constexpr const char* kProgram = "orchardrop";

// The window is made before the game and so destroyed after it, which keeps it alive as long as
// the engine attached to it.
void Play(const GameOptions& options) {
    CatchQuitSignals();
    Window window(options.windowSize);
    Game game(options, std::make_shared<SystemClock>(), std::random_device()());
    window.Attach(game.GetEngine());
    game.Start();
    MainLoop(game.GetEngine(), window).Run();
}

}  // namespace
}  // namespace od

int main(int argc, char** argv) {
    const auto read = od::ReadCommandLine(od::kProgram, argc, argv);
    if (const int* status = std::get_if<int>(&read)) return *status;
    try {
        od::Play(std::get<od::GameOptions>(read));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", od::kProgram, error.what());
        return od::ExitStatusOf(error);
    }
}
