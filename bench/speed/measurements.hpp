#pragma once

#include <chrono>
#include <string_view>

#include "game/game_options.hpp"

namespace od::bench {

/// How long a resting screen is watched.
inline constexpr int kRestFrames = 300;

/// Plays the game once and `Tell`s what it measured; a process can do so only once. The names are "first-frame",
/// "drawn-tour", "tour", "full-board", "rest" and "busy-disk", which plays for `length` beside another program that
/// keeps the data folder's disk busy.
void Measure(std::string_view name, GameOptions options, std::chrono::seconds length = {});

}  // namespace od::bench
