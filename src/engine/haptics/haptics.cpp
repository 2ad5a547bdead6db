/*
 * Runs a clip as a routine that sends one pulse, waits out its length in real time and sends the
 * next. Playing needs Bind to have opened the motor.
 */
#include "engine/haptics/haptics.hpp"

#include <utility>

#include "engine/core/math.hpp"

namespace od {

bool Haptics::IsSupported() {
    // Unbound, it opens the motor just long enough to find out.
    if (_bound) return _motorOpen;
    Bind();
    const bool found = _motorOpen;
    Release();
    return found;
}

void Haptics::Bind() {
    // A failed opening still counts as bound, so it is not tried again until Release.
    if (!std::exchange(_bound, true)) _motorOpen = _motor && _motor->Open();
}

void Haptics::Release() {
    // Must come before Close, as it still sends to the motor.
    Stop();
    _bound = false;
    if (std::exchange(_motorOpen, false)) _motor->Close();
}

void Haptics::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) Stop();
}

void Haptics::Play(const HapticClip& clip) {
    if (_enabled && _motorOpen && !clip.pulses.empty()) Restart(_playback, Run(clip));
}

void Haptics::Stop() {
    if (!std::exchange(_playing, false)) return;
    StopAllRoutines();
    // An empty pulse replaces the one still running.
    _motor->Vibrate({});
}

Routine Haptics::Run(HapticClip clip) {
    _playing = true;
    for (const HapticPulse& pulse : clip.pulses) {
        _motor->Vibrate({Clamp01(pulse.amplitude), Clamp01(pulse.sharpness), pulse.seconds});
        co_await RealSeconds(pulse.seconds);
    }
    _playing = false;
}

}  // namespace od
