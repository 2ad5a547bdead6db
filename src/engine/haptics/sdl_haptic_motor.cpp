/*
 * Drives the first SDL haptic device that accepts simple rumble, which Open searches for by index.
 * A successful Open starts SDL's haptic subsystem once and must be matched by one Close; Vibrate
 * belongs between the two.
 */
#include "engine/haptics/sdl_haptic_motor.hpp"

#include <SDL.h>

#include "engine/core/math.hpp"

namespace od {
namespace {

/// Simple rumble has a strength and a length but no sharpness.
class SdlHapticMotor final : public IHapticMotor {
public:
    bool Open() override {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return false;
        for (int index = 0; index < SDL_NumHaptics(); ++index) {
            _device = SDL_HapticOpen(index);
            if (_device && SDL_HapticRumbleInit(_device) == 0) return true;
            // The handle is released before the next index overwrites it.
            CloseDevice();
        }
        // SDL counts starts of a subsystem, so a fruitless search undoes its own.
        Close();
        return false;
    }

    void Close() override {
        CloseDevice();
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void Vibrate(const HapticPulse& pulse) override {
        if (pulse.amplitude > 0 && pulse.seconds > 0) {
            // SDL takes milliseconds: 0.25 seconds becomes 250.
            SDL_HapticRumblePlay(_device, pulse.amplitude, static_cast<Uint32>(RoundToInt(pulse.seconds * 1000)));
        } else {
            SDL_HapticRumbleStop(_device);
        }
    }

private:
    void CloseDevice() {
        if (_device) SDL_HapticClose(_device);
        _device = nullptr;
    }

    SDL_Haptic* _device = nullptr;
};

}  // namespace

std::unique_ptr<IHapticMotor> MakeSdlHapticMotor() {
    return std::make_unique<SdlHapticMotor>();
}

}  // namespace od
