// Synthesises the game's sounds. Every note is on one pentatonic scale, so any of them may sound together.

#include <fmt/core.h>
#include <sndfile.h>

#include <filesystem>
#include <map>
#include <string>

#include "synth.hpp"

namespace od::synth {
namespace {

/// Leaves room for several sounds at once; `assets/data/audio.json` balances them against each other.
constexpr double kPeak = 0.7;

const Instrument kWoodBlock{.partials = {{1, 1, 0.016}, {2, 0.25, 0.008}, {4, 0.08, 0.004}}, .attackSeconds = 0.0015};
// The partial at 10 sounds only up to step 5: there it is at about 10465 Hz, but at step 6 it
// would be at about 11747 Hz, over the limit in `Track::Note`.
const Instrument kMarimba{.partials = {{1, 1, 0.11}, {2, 0.1, 0.06}, {4, 0.22, 0.025}, {10, 0.03, 0.008}}};
const Instrument kChime{.partials = {{1, 1, 0.15}, {2, 0.28, 0.09}, {3, 0.09, 0.05}, {4, 0.04, 0.03}}};
const Instrument kCoin{.partials = {{1, 1, 0.065}, {2, 0.2, 0.04}, {3, 0.1, 0.02}}, .attackSeconds = 0.0015};
const Instrument kCoinTap{.partials = {{1, 1, 0.02}, {3, 0.12, 0.01}}, .attackSeconds = 0.0015};
// A glide from below 1 makes the pitch jump up: at step 0 it starts near 220 Hz and settles at 523
// Hz.
const Instrument kBubble{.partials = {{1, 1, 0.045}, {2, 0.14, 0.025}}, .glideFrom = 0.42, .glideSeconds = 0.009};
const Instrument kSmallBubble{.partials = {{1, 1, 0.024}, {2, 0.08, 0.012}}, .glideFrom = 0.5, .glideSeconds = 0.005};
// Here the glide starts above 1, so the pitch falls into the note.
const Instrument kThump{.partials = {{1, 1, 0.035}, {2, 0.3, 0.02}}, .glideFrom = 1.6, .glideSeconds = 0.008};
// Starts about a semitone sharp and sinks. The slowest partial is written for nine decay times,
// 2.16 seconds.
const Instrument kSigh{.partials = {{1, 1, 0.24}, {2, 0.4, 0.17}, {3, 0.16, 0.11}, {4, 0.05, 0.07}},
                       .attackSeconds = 0.02,
                       .glideFrom = 1.06,
                       .glideSeconds = 0.035};
// The ratios are not whole numbers, which is what makes it ring like metal and not like a tuned
// string.
const Instrument kIron{.partials = {{1, 1, 0.035}, {2.76, 0.5, 0.02}, {5.4, 0.2, 0.01}}, .attackSeconds = 0.0015};

// `level` sets only the bubble, an octave below the block. As `Finish` scales the whole track to
// one peak, it changes the blend and not the loudness of the file.
Track Tap(int step, double level) {
    return Track().Note(0, kWoodBlock, ScaleNote(step)).Note(0, kSmallBubble, ScaleNote(step - 5), level);
}

/// One note in three octaves, so that it stays on the scale when the game shifts its pitch.
Track Merge() {
    // `Room` echoes what the track holds when it is called, so it comes last; a note added after
    // it would stay dry.
    return Track()
        .Note(0, kBubble, ScaleNote(0))
        .Note(0, kThump, ScaleNote(-10), 0.35)
        .Noise(0, 1500, 0.012, 0.45)
        .Note(0.035, kMarimba, ScaleNote(5), 0.22)
        .Room(0.2);
}

Track Pop() {
    return Track().Note(0, kSmallBubble, ScaleNote(5)).Noise(0, 2400, 0.005, 0.3).Room(0.12);
}

/// A run up the scale that is longer, quicker and higher for each further merge.
Track Combo(int count) {
    // The run lasts `(count - 1) * spacing`: 0.065 seconds for 2 and 0.225 for 6. It would get
    // shorter again past 8, and at 15 the spacing would be zero.
    const double spacing = 0.075 - 0.005 * count;
    // A combo of 2 plays step 1 and ends on step 2; a combo of 6 plays steps 5 to 9 and ends on
    // step 10.
    const int first = count - 1;
    Track track;
    for (int note = 0; note < count - 1; ++note) track.Note(note * spacing, kMarimba, ScaleNote(first + note), 0.6);
    const double end = (count - 1) * spacing;
    const int top = first + count - 1;
    track.Note(end, kChime, ScaleNote(top), 0.8);
    if (count >= 4) track.Note(end, kMarimba, ScaleNote(top - 5), 0.45);
    if (count >= 5) track.Note(end + 0.08, kCoin, ScaleNote(top + 2), 0.2);
    // The last coin is at step 15, about 4186 Hz, so its third partial is over the limit and is
    // left out.
    if (count >= 6) track.Note(end, kChime, ScaleNote(-2), 0.3).Note(end + 0.16, kCoin, ScaleNote(top + 5), 0.1);
    return track.Room(0.4);
}

/// Down to the minor chord that hides in the scale: a shrug, not a scolding.
Track Fail() {
    // The three held notes are two As and an E. The C that makes the chord minor is the marimba's
    // last note, still ringing when they enter.
    return Track()
        .Note(0, kMarimba, ScaleNote(2), 0.8)
        .Note(0.16, kMarimba, ScaleNote(1), 0.75)
        .Note(0.32, kMarimba, ScaleNote(0), 0.7)
        .Note(0.52, kSigh, ScaleNote(-1), 0.6)
        .Note(0.52, kSigh, ScaleNote(-3), 0.3)
        .Note(0.52, kSigh, ScaleNote(-6), 0.4)
        .Room(0.35);
}

/// The shackle snaps, the lock drops, the way is open.
Track LockBreak() {
    // Three stages by their start times: the snap at 0, the drop at 0.07 and the rising chimes
    // from 0.19.
    return Track()
        .Noise(0, 2600, 0.012, 0.9)
        .Note(0, kIron, ScaleNote(4), 0.55)
        .Noise(0.07, 1400, 0.03, 0.9)
        .Note(0.07, kIron, ScaleNote(1), 0.5)
        .Note(0.07, kThump, ScaleNote(-7), 0.7)
        .Note(0.19, kChime, ScaleNote(3), 0.4)
        .Note(0.26, kChime, ScaleNote(5), 0.4)
        .Note(0.33, kChime, ScaleNote(8), 0.45)
        .Room(0.35);
}

// The tap comes 45 ms before the ring, and the calls below all go up by two steps.
Track Coin(int from, int to) {
    return Track().Note(0, kCoinTap, ScaleNote(from), 0.7).Note(0.045, kCoin, ScaleNote(to)).Room(0.2);
}

// The keys become the file names. The map sorts them, so the order here has no effect, and of two
// entries with the same key only one would be kept, without an error.
std::map<std::string, Track> AllSounds() {
    return {{"click", Tap(3, 0.5)},
            {"unclick", Tap(5, 0.25)},
            {"merge", Merge()},
            {"pop", Pop()},
            {"fail", Fail()},
            {"combo2", Combo(2)},
            {"combo3", Combo(3)},
            {"combo4", Combo(4)},
            {"combo5", Combo(5)},
            {"combo6", Combo(6)},
            {"coin1", Coin(6, 8)},
            {"coin2", Coin(7, 9)},
            {"lock_break", LockBreak()},
            {"coin3", Coin(8, 10)},
            {"coin4", Coin(5, 7)}};
}

bool WriteWave(const std::filesystem::path& path, const std::vector<float>& samples) {
    SF_INFO info{.samplerate = kSampleRate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return false;
    // The count is in frames, which equal samples only because there is one channel.
    const bool written = sf_writef_float(file, samples.data(), std::ssize(samples)) == std::ssize(samples);
    // Closing comes first in the condition, so that the file is closed even after a short write.
    return sf_close(file) == 0 && written;
}

}  // namespace
}  // namespace od::synth

int main(int argc, char** argv) {
    using namespace od::synth;
    if (argc != 2) {
        fmt::print(stderr, "Usage: orchardrop-sound-maker FOLDER\n");
        return 2;
    }
    // The first failure ends the run and leaves the files written before it in place. The folder
    // has to exist, as opening a file does not create it.
    for (const auto& [name, track] : AllSounds()) {
        const std::filesystem::path path = std::filesystem::path(argv[1]) / (name + ".wav");
        if (!WriteWave(path, track.Finish(kPeak))) {
            fmt::print(stderr, "Cannot write {}\n", path.string());
            return 1;
        }
    }
}
