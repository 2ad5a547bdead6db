#pragma once

#include "engine/core/math.hpp"
#include "gameplay/pieces/generic_ease.hpp"
#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

class Body;

struct VerticalForceEffectorRemoteConfigs {
    /// Past it a merged piece flies above the fail line, or out of the box; and past 3 near-elastic pieces hop about
    /// the box until its pile is above the line within a few dozen drops.
    static constexpr float kMostVerticalForce = 3;

    /// The speed with which a merged piece hops.
    OD_REMOTE_KEY_WITHIN(float, VerticalForceValue, 0, kMostVerticalForce, 2);
};

/// Each key has the range within which a level can be played with the others at their defaults; the push that they
/// make together is held to `kMostMergeForce`.
struct GameAreaForceEffectorRemoteConfigs {
    static constexpr float kMostMergeForce = 5000;
    static constexpr float kMostComboFactor = 10;
    /// In world units: the box is 6 wide.
    static constexpr float kMostRadius = 10;
    static constexpr int kMostComboCount = 100;
    /// In world units a second: the most that a push gives any piece, whatever the force.
    static constexpr float kMostPushSpeed = 5;

    OD_REMOTE_KEY(bool, ForceEffectorEnabled, false);
    OD_REMOTE_KEY_WITHIN(float, DefaultMergeForce, 0, kMostMergeForce, 0);
    // Added to it, from the smallest piece to the largest.
    OD_REMOTE_KEY_WITHIN(float, IndexMergeForceMin, 0, kMostMergeForce, 0);
    OD_REMOTE_KEY_WITHIN(float, IndexMergeForceMax, 0, kMostMergeForce, 1);
    OD_REMOTE_KEY(GenericEase, IndexMergeForceEasing, GenericEase::Linear);
    // A factor on the sum, from no combo to the longest.
    OD_REMOTE_KEY_WITHIN(int, MergeForceMaximumComboCount, 0, kMostComboCount, 0);
    OD_REMOTE_KEY_WITHIN(float, ComboMergeForceMin, 0, kMostComboFactor, 0);
    OD_REMOTE_KEY_WITHIN(float, ComboMergeForceMax, 0, kMostComboFactor, 1);
    OD_REMOTE_KEY(GenericEase, ComboMergeForceEasing, GenericEase::Linear);
    // The reach, from the smallest piece to the largest, and how the force fades towards its rim.
    OD_REMOTE_KEY_WITHIN(float, MergeForceRadiusMin, 0, kMostRadius, 0);
    OD_REMOTE_KEY_WITHIN(float, MergeForceRadiusMax, 0, kMostRadius, 0);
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
