#include "gameplay/effects/fruit_haptic_controller.hpp"

#include "app/haptics/haptic_helper.hpp"
#include "engine/core/math.hpp"

namespace od {

void FruitHapticController::PlayMergeHaptic(int index) const {
    constexpr float kWeakest = 0.7f, kStrongest = 1, kSharpness = 0.5f;
    const float share = InverseLerp(0, static_cast<float>(_maxFruitIndex), static_cast<float>(index));
    HapticHelper::Play(Lerp(kWeakest, kStrongest, share), kSharpness);
}

}  // namespace od
