#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/tween/ease.hpp"

namespace od {

// clang-format off
/// The easing numbers of remote values and data files. The custom ones are curves in `assets/data/board/pieces.json`.
OD_ENUM(GenericEase,
    Unset = -1, Linear = 0,
    InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash,
    Custom1 = 1001, Custom2, Custom3);
// clang-format on

/// `Unset` for the custom curves and unknown numbers.
Ease ToTweenEase(GenericEase ease);

/// The value at `t` on the way from `from` to `to`. Outside 0..1 a standard curve goes on and a custom one holds.
float EasedValue(GenericEase ease, float from, float to, float t);

}  // namespace od
