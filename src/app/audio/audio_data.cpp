/*
 * Turns parsed audio data into the records that the sound and music controllers work from. The
 * settings reader hands each sound to the per-sound reader, and both take clip names through one
 * helper that puts an empty name for an absent one.
 */
#include "app/audio/audio_data.hpp"

#include "engine/core/data.hpp"

namespace od {
namespace {

AudioClip ReadClip(const Data& data, std::string_view key) {
    return {data.Or<std::string>(key, "")};
}

}  // namespace

AudioData AudioData::Read(const Data& data) {
    return {ReadClip(data, "clip"), data.Or("volume", 1.0f), data.Or<std::vector<int>>("semitones", {})};
}

AudioSettings AudioSettings::Read(const Data& data) {
    AudioSettings settings{.coinSounds = data["coinSounds"].As<std::vector<AudioData>>(),
                           .additionalSourceCount = data["additionalSourceCount"].As<int>(),
                           .menuMusic = ReadClip(data, "menuMusic"),
                           .inGameMusic = ReadClip(data, "inGameMusic")};
    const Data sounds = data["sounds"];
    // Names are checked first, because the loop below asks only for known keys and would pass over
    // a misspelt one.
    for (const auto& [name, sound] : sounds.Members()) {
        if (!EnumFromName<AudioEnum>(name)) sound.Fail("is not a sound key");
    }
    // A key added to the enum needs an entry in the data as well, or reading fails here.
    for (const AudioEnum key : EnumValues<AudioEnum>()) settings.sounds[key] = sounds[EnumName(key)].As<AudioData>();
    return settings;
}

}  // namespace od
