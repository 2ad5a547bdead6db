#pragma once

#include <memory>

#include "engine/haptics/haptic_clip.hpp"
#include "engine/scene/scope.hpp"

namespace od {

/// Whatever vibrates.
class IHapticMotor {
public:
    virtual ~IHapticMotor() = default;
    /// False when there is nothing to vibrate.
    virtual bool Open() = 0;
    virtual void Close() = 0;
    /// Replaces the running pulse and ends by itself; its amplitude and sharpness are within 0..1.
    virtual void Vibrate(const HapticPulse& pulse) = 0;
};

/// Plays one clip at a time on a motor, in real time. The game's window installs one with the system's motor; any
/// other engine has none.
class Haptics : public Scope {
public:
    explicit Haptics(std::unique_ptr<IHapticMotor> motor = nullptr) : _motor(std::move(motor)) {}
    ~Haptics() override { Release(); }

    /// Whether there is a device that vibrates.
    bool IsSupported();
    void Bind();
    void Release();
    /// Switching off ends what is playing.
    void SetEnabled(bool enabled);

    /// Nothing unless enabled and bound.
    void Play(const HapticClip& clip);
    bool IsPlaying() const { return _playing; }
    void Stop();

private:
    Routine Run(HapticClip clip);

    std::unique_ptr<IHapticMotor> _motor;
    RoutineHandle _playback;
    bool _bound = false;
    bool _motorOpen = false;
    bool _enabled = true;
    bool _playing = false;
};

}  // namespace od
