#pragma once

#include <span>
#include <vector>

namespace od::synth {

inline constexpr int kSampleRate = 44100;

/// A step of the C major pentatonic scale in hertz: 0 is the C above middle C, 5 the next C, -5 middle C.
double ScaleNote(int step);

/// One sine of an instrument.
struct Partial {
    /// A multiple of the note's frequency.
    double ratio;
    double level;
    /// The time it takes to fall to 37 %.
    double decaySeconds;
};

struct Instrument {
    std::vector<Partial> partials;
    double attackSeconds = 0.003;
    /// The note starts at this multiple of its frequency and settles on it.
    double glideFrom = 1;
    double glideSeconds = 0.01;
};

/// A mono sound that notes and noises are added to. Times are in seconds.
class Track {
public:
    Track& Note(double at, const Instrument& instrument, double hertz, double level = 1);
    /// A burst of noise in a band around `hertz`.
    Track& Noise(double at, double hertz, double decaySeconds, double level);
    /// Adds the echoes of a small, soft room.
    Track& Room(double level);

    /// With its silent tail cut, both ends at rest, and its loudest sample at `peak`.
    std::vector<float> Finish(double peak) const;

private:
    std::span<double> Stretch(double at, double seconds);

    std::vector<double> _samples;
};

}  // namespace od::synth
