#include "gameplay/effects/force_effectors.hpp"

#include <algorithm>

#include "engine/physics/physics.hpp"
#include "engine/scene/time.hpp"
#include "gameplay/board/board_layout.hpp"

namespace od {

void VerticalForceEffector::ApplyForce(Body& body) {
    body.AddImpulse({0, body.Mass() * VerticalForceEffectorRemoteConfigs::VerticalForceValue});
}

void GameAreaForceEffector::ApplyForce(const Body* excluded, Vec2 point, float normalizedIndex, int comboCount) {
    using Config = GameAreaForceEffectorRemoteConfigs;
    if (!Config::ForceEffectorEnabled) return;
    const float radius = EasedValue(Config::MergeForceRadiusEasing, Config::MergeForceRadiusMin,
                                    Config::MergeForceRadiusMax, normalizedIndex);
    if (radius <= 0) return;

    const auto longestCombo = static_cast<float>(Config::MergeForceMaximumComboCount);
    const float comboShare = longestCombo > 0 ? static_cast<float>(std::max(comboCount - 1, 0)) / longestCombo : 0;
    const float indexForce = EasedValue(Config::IndexMergeForceEasing, Config::IndexMergeForceMin,
                                        Config::IndexMergeForceMax, normalizedIndex);
    const float comboFactor =
        EasedValue(Config::ComboMergeForceEasing, Config::ComboMergeForceMin, Config::ComboMergeForceMax, comboShare);
    // Eased values overshoot with some eases, and the largest of each key together would throw pieces out of the box.
    const float force =
        std::clamp((Config::DefaultMergeForce + indexForce) * comboFactor, 0.0f, Config::kMostMergeForce);

    for (Body* body : Use<Physics>().OverlapCircle(point, radius, LayerBit(board_layer::kGamePiece))) {
        if (body == excluded) continue;
        const Vec2 away = body->Position() - point;
        // A piece whose centre lies past the rim still overlaps it; past 1 some eases go on far below 0, a pull
        // many times the force. The push is full at the merge point and spent at the rim.
        const float reach = std::min(away.Length() / radius, 1.0f);
        const float push = EasedValue(Config::MergeForceDropOffEase, force, 0, reach);
        // Acting for one step: a light piece would otherwise be thrown out of the box. Nor does an ease that overshoots
        // turn the push into a pull before the rim.
        const float most = body->Mass() * Config::kMostPushSpeed / Time::kFixedStep;
        body->AddForce(away.Normalized() * std::clamp(push, 0.0f, most));
    }
}

}  // namespace od
