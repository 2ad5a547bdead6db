#pragma once

#include <exception>
#include <functional>
#include <span>
#include <string>
#include <variant>

#include "game/game_options.hpp"

namespace od {

/// A flag that takes a value. `read` throws `std::runtime_error` to say what is wrong with it.
struct Flag {
    std::string name;
    std::string valueName;
    std::string help;
    std::function<void(const std::string& value)> read;
};

/// Reads the game's flags and `extraFlags`. Answers the exit status instead when the program has nothing more to do:
/// 0 after printing the help or the version, 2 after one line on stderr about a bad flag or file.
std::variant<GameOptions, int> ReadCommandLine(const std::string& program, int argc, const char* const* argv,
                                               std::span<const Flag> extraFlags = {});

/// The exit status after `error` ended the game: 2, as for a bad flag, when the data folder cannot be used, and 1
/// otherwise.
int ExitStatusOf(const std::exception& error);

}  // namespace od
