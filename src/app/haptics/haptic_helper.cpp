/*
 * Turns presets, taps and timed pulses into a `HapticClip` and plays it while the player's setting
 * is on. The setting is kept in `GlobalSaveData` and handed to the engine by `SetHapticStatus`;
 * writing the saved value directly would leave the engine with the old one.
 */
#include "app/haptics/haptic_helper.hpp"

#include <cmath>

#include "app/saves/global_save_data.hpp"
#include "engine/haptics/haptics.hpp"
#include "engine/scene/engine.hpp"
#include "sdk/core/marketing_sdk.hpp"

namespace od {
namespace {

/// Felt strength grows with the square of the amplitude.
float AmplitudeOf(float intensity) {
    // Undoes that square: an intensity of 0.25 gives an amplitude of 0.5. Clamping comes first
    // because the root of a negative number is not a number.
    return std::sqrt(Clamp01(intensity));
}

}  // namespace

bool HapticHelper::IsHapticSupported() {
    return Use<Haptics>().IsSupported();
}

bool HapticHelper::IsEnabled() {
    return GlobalSaveData::IsHapticEnabled;
}

void HapticHelper::Init() {
    BindHaptics();
    SetHapticStatus(sdk::MarketingSDK::IsFirstSession() ? IsHapticSupported() : IsEnabled());
}

void HapticHelper::SetHapticStatus(bool on) {
    GlobalSaveData::IsHapticEnabled = on;
    Use<Haptics>().SetEnabled(on);
}

void HapticHelper::BindHaptics() {
    Use<Haptics>().Bind();
}

void HapticHelper::ReleaseHaptics() {
    Use<Haptics>().Release();
}

void HapticHelper::Play(HapticType preset) {
    Play(HapticClip::Preset(preset));
}

void HapticHelper::Play(const HapticClip& clip) {
    if (!IsEnabled()) return;
    // Binds before each clip, as `ReleaseHaptics` may have run since the last one, and after the
    // check, so that a switched-off setting does not take the device.
    BindHaptics();
    Use<Haptics>().Play(clip);
}

void HapticHelper::Play(float intensity, float sharpness) {
    Play(HapticClip::Emphasis(AmplitudeOf(intensity), sharpness));
}

void HapticHelper::Play(float intensity, float sharpness, float seconds) {
    Play(HapticClip{{{AmplitudeOf(intensity), sharpness, seconds}}});
}

void HapticHelper::Stop() {
    Use<Haptics>().Stop();
}

}  // namespace od
