/*
 * Builds clips from fixed pulse lists, written as amplitude, sharpness and seconds. Presets that
 * are a single short tap go through Emphasis, so they share its length.
 */
#include "engine/haptics/haptic_clip.hpp"

namespace od {
namespace {

/// About the least that a rumble motor needs to spin up.
constexpr float kTapSeconds = 0.04f;
// Amplitude stays 0, so the motor is silent while the clip's time runs on.
constexpr HapticPulse kRest{.seconds = 0.05f};

}  // namespace

HapticClip HapticClip::Preset(HapticType type) {
    switch (type) {
        // Falls out to the empty clip below, which Haptics::Play ignores.
        case HapticType::None: break;
        case HapticType::Selection: return Emphasis(0.4f, 0.8f);
        case HapticType::Success: return {{{0.4f, 0.5f, kTapSeconds}, kRest, {1, 0.7f, 0.12f}}};
        // Two rests in a row make a gap of 0.1 seconds.
        case HapticType::Warning: return {{{1, 0.6f, 0.1f}, kRest, kRest, {0.5f, 0.4f, kTapSeconds}}};
        case HapticType::Failure: return {{{0.5f, 0.5f, 0.07f}, kRest, {0.5f, 0.5f, 0.07f}, kRest, {1, 0.2f, 0.16f}}};
        case HapticType::LightImpact: return Emphasis(0.3f, 0.5f);
        case HapticType::MediumImpact: return {{{0.6f, 0.5f, 0.07f}}};
        case HapticType::HeavyImpact: return {{{1, 0.3f, 0.14f}}};
        case HapticType::RigidImpact: return Emphasis(1, 1);
        case HapticType::SoftImpact: return {{{0.3f, 0, 0.14f}}};
    }
    return {};
}

HapticClip HapticClip::Emphasis(float amplitude, float sharpness) {
    return {{{amplitude, sharpness, kTapSeconds}}};
}

}  // namespace od
