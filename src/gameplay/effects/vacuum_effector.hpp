#pragma once

#include "engine/scene/scope.hpp"
#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

class GamePiece;
class PieceRef;

/// Each key has the range within which a level can be played with the others at their largest.
struct VacuumEffectorRemoteConfigs {
    static constexpr float kMostForce = 300;
    static constexpr float kLongestPull = 10;
    static constexpr float kMostRadius = 20;
    static constexpr int kMostComboCount = 1000;

    OD_REMOTE_KEY_WITHIN(float, VacuumForceValue, 0, kMostForce, 0);
    OD_REMOTE_KEY(bool, VacuumMassMultiplierEnabled, true);
    /// In seconds.
    OD_REMOTE_KEY_WITHIN(float, VacuumForceDuration, 0, kLongestPull, 0);
    // The reach in piece sizes, from the first combo to the longest.
    OD_REMOTE_KEY_WITHIN(float, VacuumRadiusMin, 0, kMostRadius, 0);
    OD_REMOTE_KEY_WITHIN(float, VacuumRadiusMax, 0, kMostRadius, 0);
    OD_REMOTE_KEY_WITHIN(int, VacuumMaximumComboCount, 1, kMostComboCount, 5);
};

/// Pulls a piece made by a combo towards the nearest of its kind, so that chains go on. One pull runs at a time.
class VacuumEffector final : public Scope {
public:
    /// False when there is nothing in reach to pull it to.
    bool ApplyForce(GamePiece& piece, int comboCount);

private:
    static Routine Pull(PieceRef piece, PieceRef target, float force);

    RoutineHandle _pull;
};

}  // namespace od
