#pragma once

#include <cstdint>

namespace od {

/// The frame's times in seconds. Game time runs at `Scale()` times real time. Dates come from the engine's `Clock`.
class Time {
public:
    static constexpr float kFixedStep = 1.0f / 60;
    /// A longer frame counts as this long in game time, so that a stall does not jump the game ahead.
    static constexpr float kLongestFrame = 0.1f;

    static float Delta() { return _state.delta; }
    static float RealDelta() { return _state.realDelta; }
    static double Elapsed() { return _state.elapsed; }
    static double RealElapsed() { return _state.realElapsed; }
    static std::int64_t Frame() { return _state.frame; }
    /// How far the frame has come towards the next fixed step, 0..1.
    static float FixedStepFraction() { return _state.fixedStepFraction; }

    static float Scale() { return _state.scale; }
    /// Counts from the next frame.
    static void SetScale(float scale) { _state.scale = scale > 0 ? scale : 0; }

private:
    friend class Engine;

    struct State {
        float scale;
        float delta;
        float realDelta;
        float fixedStepFraction;
        double elapsed;
        double realElapsed;
        std::int64_t frame;
    };
    static constexpr State kAtStart{1, 0, 0, 0, 0, 0, 0};
    static inline State _state = kAtStart;
};

}  // namespace od
