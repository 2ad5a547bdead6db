#pragma once

#include <vector>

#include "engine/core/enum_names.hpp"

namespace od {

OD_ENUM(HapticType, None = -1, Selection = 0, Success = 1, Warning = 2, Failure = 3, LightImpact = 4, MediumImpact = 5,
        HeavyImpact = 6, RigidImpact = 7, SoftImpact = 8);

/// A steady vibration; with no amplitude, a rest.
struct HapticPulse {
    /// 0 to 1.
    float amplitude = 0;
    /// From 0, a dull rumble, to 1, a crisp buzz.
    float sharpness = 0;
    float seconds = 0;

    bool operator==(const HapticPulse&) const = default;
};

/// Pulses that follow one another.
struct HapticClip {
    std::vector<HapticPulse> pulses;

    static HapticClip Preset(HapticType type);
    /// One short tap.
    static HapticClip Emphasis(float amplitude, float sharpness);
};

}  // namespace od
