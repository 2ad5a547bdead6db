#pragma once

#include "engine/scene/scope.hpp"
#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

class GamePiece;
class PieceRef;

struct VacuumEffectorRemoteConfigs {
    OD_REMOTE_KEY(float, VacuumForceValue, 0);
    OD_REMOTE_KEY(bool, VacuumMassMultiplierEnabled, true);
    /// In seconds.
    OD_REMOTE_KEY(float, VacuumForceDuration, 0);
    // The reach in piece sizes, from the first combo to the longest.
    OD_REMOTE_KEY(float, VacuumRadiusMin, 0);
    OD_REMOTE_KEY(float, VacuumRadiusMax, 0);
    OD_REMOTE_KEY(int, VacuumMaximumComboCount, 5);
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
