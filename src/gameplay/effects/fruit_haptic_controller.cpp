/*
 * Plays a pulse for each merge and limits the pulses of pieces that strike something. Hits pass
 * only while they are enabled and fast enough, and each pair of ids has its own entry with the
 * time and number of its pulses. Prepare clears this state and sets the largest index, against
 * which merge strength is measured.
 */
#include "gameplay/effects/fruit_haptic_controller.hpp"

#include <algorithm>

#include "app/haptics/haptic_helper.hpp"
#include "engine/core/math.hpp"
#include "gameplay/pieces/generic_ease.hpp"

namespace od {
namespace {

constexpr float kMergeIntensityMin = 0.7f;
constexpr float kMergeIntensityMax = 1;
constexpr GenericEase kMergeIntensityEase = GenericEase::OutSine;
constexpr float kMergeSharpness = 0.5f;
/// A soft thud, clearly below the smallest merge.
constexpr float kHitIntensity = 0.35f;
constexpr float kHitSharpness = 0.25f;

}  // namespace

void FruitHapticController::Prepare(int maxFruitIndex) {
    Dispose();
    _maxFruitIndex = maxFruitIndex;
}

void FruitHapticController::Dispose() {
    _hapticEntries.clear();
    DisableHitHaptics();
}

void FruitHapticController::PlayMergeHaptic(int index) const {
    const float share = InverseLerp(0, static_cast<float>(_maxFruitIndex), static_cast<float>(index));
    // With a largest index of 10, index 0 gives 0.7 and index 10 gives 1; index 5 is a share of
    // 0.5, which OutSine lifts to about 0.71, so the intensity is about 0.91.
    HapticHelper::Play(EasedValue(kMergeIntensityEase, kMergeIntensityMin, kMergeIntensityMax, share), kMergeSharpness);
}

void FruitHapticController::EnableHitHapticsDelayed(float seconds) {
    Restart(_delayedEnable, EnableAfter(seconds));
}

Routine FruitHapticController::EnableAfter(float seconds) {
    co_await RealSeconds(seconds);
    _isHitHapticsEnabled = true;
}

void FruitHapticController::DisableHitHaptics() {
    // A delayed enable that is still waiting would otherwise switch the pulses on again after this
    // call.
    _delayedEnable.Stop();
    _isHitHapticsEnabled = false;
}

bool FruitHapticController::CollisionHapticEntry::IsReady() const {
    constexpr double kMillisecond = 0.001;
    return hapticsHappened < HapticRemoteConfig::CollisionHapticMaxCount &&
           Time::Elapsed() - lastHapticTimeStamp > HapticRemoteConfig::CollisionHapticIntervalMs * kMillisecond;
}

void FruitHapticController::RequestHitHaptic(int firstId, int secondId, float speedSquared) {
    const float threshold = HapticRemoteConfig::CollisionHapticSpeedThreshold;
    // Comparing squares saves a square root: a threshold of 0.5 lets a hit through from a squared
    // speed of 0.25.
    if (!_isHitHapticsEnabled || speedSquared < threshold * threshold) return;
    // Sorting the ids makes 7 and 3 the same key as 3 and 7, so both orders share one limit.
    const auto [found, isNew] = _hapticEntries.try_emplace(std::minmax(firstId, secondId));
    CollisionHapticEntry& entry = found->second;
    // A new pair has no earlier pulse to wait for, so it skips the check.
    if (!isNew && !entry.IsReady()) return;

    entry.lastHapticTimeStamp = Time::Elapsed();
    ++entry.hapticsHappened;
    HapticHelper::Play(kHitIntensity, kHitSharpness);
}

void FruitHapticController::ClearEntriesForPiece(int id) {
    // The id can stand on either side of a key, so the whole map is searched.
    std::erase_if(_hapticEntries,
                  [id](const auto& entry) { return entry.first.first == id || entry.first.second == id; });
}

}  // namespace od
