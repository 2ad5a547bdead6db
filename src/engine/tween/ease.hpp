#pragma once

#include "engine/core/enum_names.hpp"

namespace od {

// clang-format off
OD_ENUM(Ease,
    Unset = 0, Linear,
    InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash);
// clang-format on

/// How far the Back eases overshoot, and how many times the Flash eases cross between the ends.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// The eased progress at `t`, which is not clamped: outside 0..1 it follows the curve on, and is always finite.
/// `Unset` and unknown values ease as `OutQuad`.
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace od
