/*
 * Computes eased progress from plain arguments, with no state. EvaluateEase splits an ease into a
 * family and a form, and Shape derives every form from the family's In curve. The Flash eases
 * first fold progress into a zigzag.
 */
#include "engine/tween/ease.hpp"

#include "engine/core/math.hpp"

namespace od {
namespace {

/// In the order of `Ease`, where each family has an In, an Out and an InOut member.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Form { In, Out, InOut };

// Four parabolas that meet at 1, each given by its lowest point. The second spans half a unit
// either side of its apex, and 7.5625 * (0.5 / 2.75)² + 0.75 = 1.
float BounceOut(float t) {
    constexpr float kGravity = 7.5625f, kUnit = 1 / 2.75f;
    const auto arc = [t](float apex, float height) { return kGravity * (t - apex) * (t - apex) + height; };
    if (t < kUnit) return arc(0, 0);
    if (t < 2 * kUnit) return arc(1.5f * kUnit, 0.75f);
    if (t < 2.5f * kUnit) return arc(2.25f * kUnit, 0.9375f);
    return arc(2.625f * kUnit, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
    constexpr float kElasticPeriod = 0.3f;
    // Zero is handled apart because 2^-10 would make the curve start with a small jump. The cap
    // keeps the result finite far beyond 1.
    const auto growth = [t] { return t == 0 ? 0 : std::exp2(std::min(10 * (t - 1), 64.0f)); };
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return growth();
        // Past t = 1 the root would be of a negative number, so the curve stays at 1.
        case Family::Circ: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Family::Elastic: return growth() * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

float Shape(Family family, Form form, float t, float overshoot) {
    if (form == Form::In) return EaseIn(family, t, overshoot);
    if (form == Form::Out) return 1 - EaseIn(family, 1 - t, overshoot);
    const float halfOvershoot = overshoot * 1.525f;  // each half is half as tall, and should overshoot as far
    // InOutQuad gives 0.5² / 2 = 0.125 at t = 0.25 and 1 - 0.125 = 0.875 at 0.75.
    return t < 0.5f ? EaseIn(family, 2 * t, halfOvershoot) / 2 : 1 - EaseIn(family, 2 - 2 * t, halfOvershoot) / 2;
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot) {
    const auto after = [ease](Ease first) { return static_cast<int>(ease) - static_cast<int>(first); };
    if (ease == Ease::Linear) return t;
    if (ease >= Ease::InSine && ease <= Ease::InOutBounce) {
        // Relies on the order of all three enums: OutCubic is 7, so 7 / 3 = 2 is Cubic and 7 % 3 =
        // 1 is Out.
        const int index = after(Ease::InSine);
        return Shape(static_cast<Family>(index / 3), static_cast<Form>(index % 3), t, overshoot);
    }
    if (ease >= Ease::Flash && ease <= Ease::InOutFlash) {
        const float crossings = std::max(1.0f, std::floor(overshoot));
        // An odd number of crossings ends at 1, an even one back at 0. The default overshoot
        // rounds down to a single crossing.
        const float zigzag = 1 - std::abs(1 - std::fmod(std::abs(t) * crossings, 2.0f));
        return ease == Ease::Flash ? zigzag : Shape(Family::Quad, static_cast<Form>(after(Ease::InFlash)), zigzag, 0);
    }
    return Shape(Family::Quad, Form::Out, t, 0);
}

}  // namespace od
