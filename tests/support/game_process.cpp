/*
 * Runs the driver program as a child and passes it script commands, one line out and one line
 * back. Settings and remote values reach it as files, and when it ends unexpectedly its log
 * becomes part of the exception.
 */
#include "support/game_process.hpp"

#include <fmt/core.h>

#include <csignal>

namespace od::test {

GameProcess::GameProcess(const std::filesystem::path& dataDir, const LaunchOptions& options)
    : _process({BuiltProgram("orchardrop-drive"), "--data-dir", dataDir,         //
                "--settings", _files.Write("settings.json", options.settings),   //
                "--remote-config", _files.Write("remote.json", options.remote),  //
                "--size", fmt::format("{}x{}", options.size.x, options.size.y),  //
                "--seed", std::to_string(options.seed), "--now", options.now}) {}

void GameProcess::Quit() {
    Do("quit");
    if (const int status = _process.WaitForExit(); status != 0) {
        throw std::runtime_error(fmt::format("the game ended with status {}:\n{}", status, LogText()));
    }
}

void GameProcess::Kill() {
    _process.SendSignal(SIGKILL);
    // Waiting makes sure the process is gone before a new one opens the same data folder.
    _process.WaitForExit();
}

std::string GameProcess::Exchange(const std::string& line) {
    _process.WriteLine(line);
    // No line means that the output has ended, so the wait below is for a process on its way out.
    if (auto answer = _process.ReadLine()) return std::move(*answer);
    throw std::runtime_error(fmt::format("the game ended with status {}:\n{}", _process.WaitForExit(), LogText()));
}

}  // namespace od::test
