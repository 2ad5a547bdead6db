/*
 * Decodes sound files from memory into OpenAL buffers and plays them through sources. The device
 * opens the output and keeps one buffer entry for each clip id; a voice owns one source and asks
 * the device for the buffer when it plays. Durations come from the decoded file and not from
 * OpenAL, so they are known even when no output is open. Voices have to be destroyed before the
 * device, because their sources live in its context.
 */
#include "engine/audio/audio_device.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "engine/core/assets.hpp"
#include "engine/core/missing_assets.hpp"

namespace od {
namespace {

/// The system's sound libraries write a page to stderr when they find no card, and offer no switch against it.
class StderrSilencer {
public:
    StderrSilencer() : _saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Redirects only when the old descriptor was saved, since it could not be put back
        // otherwise. This affects the whole process for as long as the object lives.
        if (_saved >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) close(nowhere);
    }
    StderrSilencer(const StderrSilencer&) = delete;
    StderrSilencer& operator=(const StderrSilencer&) = delete;
    ~StderrSilencer() {
        if (_saved < 0) return;
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }

private:
    int _saved;
};

// The samples of the channels are interleaved, so there are `frames * channels` values.
struct Samples {
    std::vector<short> values;
    // Zeroed because libsndfile wants an empty format when it opens a file for reading.
    SF_INFO info{};
};

/// A file's bytes, and how far the sound library has read them.
struct MemoryFile {
    std::string_view bytes;
    sf_count_t at = 0;

    static MemoryFile& Of(void* file) { return *static_cast<MemoryFile*>(file); }
    sf_count_t Size() const { return static_cast<sf_count_t>(bytes.size()); }
};

// The library keeps the address of `file` and hands it to each callback, so the object must
// neither move nor die before the handle is closed.
SNDFILE* OpenInMemory(MemoryFile& file, SF_INFO& info) {
    static SF_VIRTUAL_IO calls{
        .get_filelen = [](void* file) { return MemoryFile::Of(file).Size(); },
        .seek =
            [](sf_count_t offset, int whence, void* file) {
                MemoryFile& self = MemoryFile::Of(file);
                const sf_count_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self.at : self.Size();
                // A seek beyond either end stops there: in 100 bytes, 20 onwards from 90 gives
                // 100.
                self.at = std::clamp<sf_count_t>(from + offset, 0, self.Size());
                return self.at;
            },
        .read =
            [](void* into, sf_count_t count, void* file) {
                MemoryFile& self = MemoryFile::Of(file);
                // Near the end fewer bytes are delivered than were asked for: with 100 bytes and
                // the position at 90, a request for 32 yields 10.
                const sf_count_t taken = std::clamp<sf_count_t>(self.Size() - self.at, 0, count);
                std::memcpy(into, self.bytes.data() + self.at, static_cast<std::size_t>(taken));
                self.at += taken;
                return taken;
            },
        .write = [](const void* /*from*/, sf_count_t /*count*/, void* /*file*/) { return sf_count_t{0}; },
        .tell = [](void* file) { return MemoryFile::Of(file).at; },
    };
    return sf_open_virtual(&calls, SFM_READ, &info, &file);
}

Samples Decode(std::string_view bytes) {
    Samples samples;
    // Declared before the handle so that it is destroyed after it; `sf_close` may still use the
    // callbacks.
    MemoryFile memory{bytes};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(OpenInMemory(memory, samples.info), sf_close);
    // More than two channels count as undecodable, because `Load` knows only a mono and a stereo
    // format.
    if (!file || samples.info.channels > 2) return {};
    samples.values.resize(static_cast<std::size_t>(samples.info.frames * samples.info.channels));
    sf_readf_short(file.get(), samples.values.data(), samples.info.frames);
    return samples;
}

}  // namespace

AudioDevice::AudioDevice(AudioOutput output) : _output(output) {
    if (output == AudioOutput::None) return;
    const StderrSilencer silencer;
    const bool loopback = output == AudioOutput::Loopback;
    constexpr ALCint kLoopbackFormat[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
    _device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (_device) _context = alcCreateContext(_device, loopback ? kLoopbackFormat : nullptr);
    // The device may be open here without a context. `IsOpen` then answers false, and the
    // destructor still closes the device.
    if (!_context) return;
    alcMakeContextCurrent(_context);
    // Distance does not make a sound quieter; its position only decides the direction it is heard
    // from.
    alDistanceModel(AL_NONE);
}

AudioDevice::~AudioDevice() {
    if (_context) {
        // Needs the context to be current, and so comes before it is released. Entries that were
        // never uploaded have the id 0, which OpenAL ignores.
        for (const auto& [id, buffer] : _buffers) alDeleteBuffers(1, &buffer.id);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }
    if (_device) alcCloseDevice(_device);
}

void AudioDevice::SetOutputRunning(bool running) {
    // The new state is stored before the other tests, so it also counts for a loopback, where
    // `RenderLoopback` looks at it.
    if (std::exchange(_outputRunning, running) == running || !IsOpen() || _output != AudioOutput::Speakers) return;
    running ? alcDeviceResumeSOFT(_device) : alcDevicePauseSOFT(_device);
}

std::vector<float> AudioDevice::RenderLoopback(float seconds) {
    if (!IsOpen() || _output != AudioOutput::Loopback) return {};
    // Half a second is 22050 samples. They start as zeros, so a stopped output gives silence of
    // the full length while the mix stands still.
    std::vector<float> mix(static_cast<std::size_t>(seconds * kLoopbackRate));
    if (_outputRunning) alcRenderSamplesSOFT(_device, mix.data(), static_cast<ALCsizei>(mix.size()));
    return mix;
}

const AudioDevice::Buffer& AudioDevice::Load(const AudioClip& clip) {
    const auto [entry, isNew] = _buffers.try_emplace(clip.id);
    Buffer& buffer = entry->second;
    // A clip that failed before is found here with 0 seconds and the id 0, so it is read and
    // reported only once.
    if (!isNew || !clip) return buffer;

    const auto bytes = AssetFiles::Read(fmt::format("sounds/{}.wav", clip.id));
    const auto [values, info] = bytes ? Decode(*bytes) : Samples();
    if (values.empty()) {
        MissingAssets::Report("sound", clip.id);
        return buffer;
    }
    // Counted in frames, not values: 44100 stereo frames at 44100 Hz last 1 second, though they
    // hold 88200 values.
    buffer.seconds = static_cast<float>(info.frames) / static_cast<float>(info.samplerate);
    if (IsOpen()) {
        alGenBuffers(1, &buffer.id);
        // OpenAL copies the samples, so they may be freed when this returns.
        alBufferData(buffer.id, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, values.data(),
                     static_cast<ALsizei>(values.size() * sizeof(short)), info.samplerate);
    }
    return buffer;
}

Voice::Voice(AudioDevice& device) : _device(device) {
    if (device.IsOpen()) alGenSources(1, &_source);
}

Voice::~Voice() {
    if (_source) alDeleteSources(1, &_source);
}

void Voice::Configure(const Settings& settings) {
    if (!_source) return;
    alSourcef(_source, AL_GAIN, settings.gain);
    alSourcef(_source, AL_PITCH, settings.pitch);
    alSourcei(_source, AL_LOOPING, settings.looping);
    // OpenAL places only mono sounds; a stereo clip plays the same wherever this points.
    alSource3f(_source, AL_POSITION, settings.position.x, settings.position.y, 0);
}

void Voice::Play(const AudioClip& clip) {
    if (!_source) return;
    // OpenAL refuses to change the buffer of a source that is playing or paused.
    alSourceStop(_source);
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(_device.Load(clip).id));
    alSourcePlay(_source);
}

void Voice::SetPaused(bool paused) {
    // `alSourcePlay` resumes a paused source but starts any other from the beginning, so unpausing
    // is meant for a paused voice.
    if (_source) paused ? alSourcePause(_source) : alSourcePlay(_source);
}

void Voice::Stop() {
    if (_source) alSourceStop(_source);
}

}  // namespace od
