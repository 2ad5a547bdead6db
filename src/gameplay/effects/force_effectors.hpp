#pragma once

#include "engine/core/math.hpp"
#include "gameplay/pieces/generic_ease.hpp"
#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

class Body;

struct VerticalForceEffectorRemoteConfigs {
    /// The speed with which a merged piece hops.
    OD_REMOTE_KEY(float, VerticalForceValue, 2);
};

struct GameAreaForceEffectorRemoteConfigs {
    OD_REMOTE_KEY(bool, ForceEffectorEnabled, false);
    OD_REMOTE_KEY(float, DefaultMergeForce, 0);
    // Added to it, from the smallest piece to the largest.
    OD_REMOTE_KEY(float, IndexMergeForceMin, 0);
    OD_REMOTE_KEY(float, IndexMergeForceMax, 1);
    OD_REMOTE_KEY(GenericEase, IndexMergeForceEasing, GenericEase::Linear);
    // A factor on the sum, from no combo to the longest.
    OD_REMOTE_KEY(int, MergeForceMaximumComboCount, 0);
    OD_REMOTE_KEY(float, ComboMergeForceMin, 0);
    OD_REMOTE_KEY(float, ComboMergeForceMax, 1);
    OD_REMOTE_KEY(GenericEase, ComboMergeForceEasing, GenericEase::Linear);
    // The reach, from the smallest piece to the largest, and how the force fades towards its rim.
    OD_REMOTE_KEY(float, MergeForceRadiusMin, 0);
    OD_REMOTE_KEY(float, MergeForceRadiusMax, 0);
    OD_REMOTE_KEY(GenericEase, MergeForceRadiusEasing, GenericEase::Linear);
    OD_REMOTE_KEY(GenericEase, MergeForceDropOffEase, GenericEase::OutCirc);
};

namespace VerticalForceEffector {
/// Makes a freshly merged piece hop.
void ApplyForce(Body& body);
}  // namespace VerticalForceEffector

namespace GameAreaForceEffector {
/// Pushes the pieces around a merge away from it. `normalizedIndex` runs from 0 for the smallest piece to 1.
void ApplyForce(const Body* excluded, Vec2 point, float normalizedIndex, int comboCount);
}  // namespace GameAreaForceEffector

}  // namespace od
