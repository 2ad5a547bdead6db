/*
 * Each call looks for the nearest piece of the same kind within a reach that grows with the combo,
 * and starts a routine that pushes the piece towards it for a while. The two pieces are held by
 * reference and looked up again each frame, so the pull ends when either is gone.
 */
#include "gameplay/effects/vacuum_effector.hpp"

#include <algorithm>

#include "engine/physics/physics.hpp"
#include "gameplay/board/board_layout.hpp"
#include "gameplay/pieces/game_piece.hpp"

namespace od {

using Config = VacuumEffectorRemoteConfigs;

bool VacuumEffector::ApplyForce(GamePiece& piece, int comboCount) {
    // With a maximum of 5, a combo of 3 gives (3 - 1) / (5 - 1) = 0.5, a radius halfway between
    // the two limits.
    const float comboShare =
        InverseLerp(1, static_cast<float>(Config::VacuumMaximumComboCount), static_cast<float>(comboCount));
    const float radius = Lerp(Config::VacuumRadiusMin, Config::VacuumRadiusMax, comboShare) * piece.ScaleValue();
    if (radius <= 0) return false;
    auto bodies = Use<Physics>().OverlapCircle(piece.Position(), radius, LayerBit(board_layer::kGamePiece));
    if (bodies.empty()) return false;

    _pull.Stop();
    std::erase_if(bodies, [&](Body* body) {
        const GamePiece* other = GamePiece::Of(body);
        return other == &piece || other->DataIndex() != piece.DataIndex();
    });
    if (bodies.empty()) return false;
    Body* nearest =
        std::ranges::min(bodies, {}, [&](Body* body) { return Distance(body->Position(), piece.Position()); });
    // Multiplying by the mass gives light and heavy pieces the same acceleration.
    const float force = Config::VacuumForceValue * (Config::VacuumMassMultiplierEnabled ? piece.GetBody().Mass() : 1);
    Restart(_pull, Pull(&piece, GamePiece::Of(nearest), force));
    return true;
}

Routine VacuumEffector::Pull(PieceRef piece, PieceRef target, float force) {
    // A duration of 0 ends the routine before any push.
    for (float elapsed = 0; elapsed < Config::VacuumForceDuration; elapsed += Time::Delta()) {
        co_await NextFrame();
        if (!piece.Get() || !target.Get()) co_return;
        // As an impulse, so that the pull is equally strong at every frame rate and none piles up in a pause.
        const Vec2 direction = (target.Get()->Position() - piece.Get()->Position()).Normalized();
        piece.Get()->GetBody().AddImpulse(direction * force * Time::Delta());
    }
}

}  // namespace od
