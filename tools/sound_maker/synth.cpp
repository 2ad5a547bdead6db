/*
 * Builds a sound by adding sines and filtered noise into one growing buffer of doubles, then turns
 * it into floats at a given peak. Sources mix by addition, so their order hardly matters, but the
 * room works on what is already there and belongs after them. Levels are relative until the final
 * scaling.
 */
#include "synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace od::synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
/// After this many decay times a sound is 78 dB down.
constexpr double kDecaysToSilence = 9;
/// Partials above this would be shrill.
constexpr double kHighestHertz = 11000;

std::size_t Count(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate);
}

double TimeOf(std::size_t index) {
    return static_cast<double>(index) / kSampleRate;
}

/// From 0 to 1 without a corner at either end.
double Rise(double time, double seconds) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::min(time / seconds, 1.0));
}

}  // namespace

double ScaleNote(int step) {
    constexpr int kSemitones[] = {0, 2, 4, 7, 9};
    constexpr int kSteps = std::size(kSemitones);
    constexpr double kConcertA = 440;
    constexpr int kSemitonesFromAToC = 3;
    // `%` keeps the sign of a negative step, so this folds it: step -1 gives degree 4, one octave
    // down, which is 440 Hz.
    const int degree = (step % kSteps + kSteps) % kSteps;
    return kConcertA * std::exp2((step - degree) / kSteps + (kSemitones[degree] + kSemitonesFromAToC) / 12.0);
}

// Only ever lengthens the buffer, with zeros. The span is valid until the next resize, so take a
// new one for each partial.
std::span<double> Track::Stretch(double at, double seconds) {
    _samples.resize(std::max(_samples.size(), Count(at) + Count(seconds)));
    return std::span(_samples).subspan(Count(at), Count(seconds));
}

Track& Track::Note(double at, const Instrument& instrument, double hertz, double level) {
    for (const Partial& partial : instrument.partials) {
        // Skipped before `Stretch`, so a partial left out does not lengthen the track either.
        if (hertz * partial.ratio > kHighestHertz) continue;
        const std::span<double> samples = Stretch(at, partial.decaySeconds * kDecaysToSilence);
        double phase = 0;
        for (std::size_t index = 0; index < samples.size(); ++index) {
            const double time = TimeOf(index);
            const double envelope = Rise(time, instrument.attackSeconds) * std::exp(-time / partial.decaySeconds);
            samples[index] += level * partial.level * envelope * std::sin(phase);
            // The exponent falls from 1 to 0, so the factor moves from `glideFrom` to 1: from 1.6
            // it is about 1.19 after `glideSeconds`.
            const double glide = std::pow(instrument.glideFrom, std::exp(-time / instrument.glideSeconds));
            // The phase is summed step by step because the frequency changes; multiplying the
            // current frequency by the time would bend the pitch wrongly.
            phase += kTurn * hertz * partial.ratio * glide / kSampleRate;
        }
    }
    return *this;
}

Track& Track::Noise(double at, double hertz, double decaySeconds, double level) {
    constexpr double kDamping = 0.6;
    constexpr double kAttackSeconds = 0.002;
    // Raw draws of this generator are the same everywhere, so the files can be made again bit for bit.
    std::minstd_rand random(static_cast<unsigned>(hertz));
    const double tuning = 2 * std::sin(std::numbers::pi * hertz / kSampleRate);
    double low = 0;
    double band = 0;
    double softened = 0;
    const std::span<double> samples = Stretch(at, decaySeconds * kDecaysToSilence);
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        // `low` takes the previous `band`, and `band` then takes the new `low`; swapping the two
        // lines changes the filter.
        low += tuning * band;
        band += tuning * (white - low - kDamping * band);
        // `tuning` passes 1 above a sixth of the sample rate, 7350 Hz; the cap keeps this
        // smoothing from overshooting.
        softened += std::min(tuning, 1.0) * (band - softened);
        const double time = TimeOf(index);
        samples[index] += level * Rise(time, kAttackSeconds) * std::exp(-time / decaySeconds) * softened;
    }
    return *this;
}

Track& Track::Room(double level) {
    constexpr double kEchoSeconds[] = {0.0297, 0.0371, 0.0411, 0.0437, 0.0533};
    constexpr double kFeedback = 0.55;
    constexpr double kBrightness = 0.35;
    constexpr double kTailSeconds = 0.6;
    _samples.resize(_samples.size() + Count(kTailSeconds));
    // Each delay line is fed from this copy, so the lines run side by side and do not echo one
    // another.
    const std::vector<double> dry = _samples;
    for (const double seconds : kEchoSeconds) {
        std::vector<double> line(Count(seconds));
        double muffled = 0;
        for (std::size_t index = 0; index < dry.size(); ++index) {
            // The slot still holds what was written one line length ago, so it has to be read
            // before it is overwritten.
            double& delayed = line[index % line.size()];
            muffled += kBrightness * (delayed - muffled);
            // The feedback has to stay below 1 for the echoes to die out. The tail fits 11 passes
            // of the longest line, which leaves about 0.14 %.
            delayed = dry[index] + kFeedback * muffled;
            _samples[index] += level * muffled / std::size(kEchoSeconds);
        }
    }
    return *this;
}

std::vector<float> Track::Finish(double peak) const {
    constexpr double kInaudible = 0.004;
    constexpr double kFadeSeconds = 0.03;
    // `max` compares magnitudes but returns the sample with its sign, -0.5 for 0.2 and -0.5, hence
    // the outer `abs`. The track needs a sample other than zero, as the scaling divides by this.
    const double loudest = std::abs(std::ranges::max(_samples, {}, [](double sample) { return std::abs(sample); }));
    std::size_t length = _samples.size();
    while (std::abs(_samples[length - 1]) < loudest * kInaudible) --length;

    std::vector<float> finished(length);
    for (std::size_t index = 0; index < length; ++index) {
        // Counts back from the end, so the last sample is exactly 0 and the cut does not click.
        const double fade = Rise(TimeOf(length - 1 - index), kFadeSeconds);
        finished[index] = static_cast<float>(_samples[index] * fade * peak / loudest);
    }
    return finished;
}

}  // namespace od::synth
