#pragma once

#include "engine/haptics/haptic_clip.hpp"

namespace od {

/// The game's one door to haptics. It honours the player's setting and binds the device when it is first needed.
class HapticHelper {
public:
    static bool IsHapticSupported();
    static bool IsEnabled();

    /// In the install's first session the setting starts as whether the device can vibrate.
    static void Init();
    static void SetHapticStatus(bool on);
    static void BindHaptics();
    /// Lets go of the device, as while an advert shows; the next `Play` binds it again.
    static void ReleaseHaptics();

    static void Play(HapticType preset);
    static void Play(const HapticClip& clip);
    /// One tap; both values run from 0 to 1.
    static void Play(float intensity, float sharpness);
    static void Play(float intensity, float sharpness, float seconds);
    static void Stop();
};

}  // namespace od
