#pragma once

#include <map>
#include <vector>

#include "app/audio/audio_enum.hpp"
#include "engine/audio/audio_clip.hpp"

namespace od {

class Data;

struct AudioData {
    AudioClip clip;
    float volume = 1;
    /// Successive plays of its key take these pitch shifts in turn, so that a frequent sound does not tire the ear.
    std::vector<int> semitones;

    static AudioData Read(const Data& data);
};

using AudioDictionary = std::map<AudioEnum, AudioData>;

/// `assets/data/audio.json`.
struct AudioSettings {
    AudioDictionary sounds;
    std::vector<AudioData> coinSounds;
    int additionalSourceCount = 0;
    AudioClip menuMusic;
    AudioClip inGameMusic;

    /// A key that is unknown, or left out, is a `DataError`.
    static AudioSettings Read(const Data& data);
};

}  // namespace od
