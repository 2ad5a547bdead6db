#pragma once

#include <cstdint>

#include "engine/core/enum_names.hpp"
#include "engine/core/random.hpp"

namespace od {
class MergeLevel;
}  // namespace od

namespace od::players {

/// `Random` drops anywhere. `Matching` aims at a piece like the one it holds, or else at a low place beside a
/// slightly larger one.
OD_ENUM(Strategy, Random, Matching);

/// Plays a level through the signals that the gameplay screen sends, at a person's pace.
class ScriptedPlayer {
public:
    ScriptedPlayer(Strategy strategy, std::uint64_t seed) : _strategy(strategy), _random(seed) {}

    /// Call it once a frame.
    void Play(const MergeLevel& level);
    int DropCount() const { return _dropCount; }

private:
    float ChooseX(const MergeLevel& level);

    Strategy _strategy;
    Random _random;
    float _secondsLooked = 0;
    float _secondsToAim = 0;
    int _dropCount = 0;
};

}  // namespace od::players
