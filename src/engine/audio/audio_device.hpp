#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/math.hpp"

struct ALCcontext_struct;
struct ALCdevice_struct;

namespace od {

enum class AudioOutput {
    /// Nothing is opened; clips still take their time.
    None,
    /// The system's sound card, or silence when there is none.
    Speakers,
    /// Mixes into memory when asked to; see `AudioDevice::RenderLoopback`.
    Loopback,
};

/// The mixer and the decoded clips. The game's window installs one with speakers; any other engine is silent.
class AudioDevice {
public:
    static constexpr int kLoopbackRate = 44100;

    explicit AudioDevice(AudioOutput output = AudioOutput::None);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    bool IsOpen() const { return _context != nullptr; }
    /// A stopped output lets go of the sound card, which saves a phone's battery.
    void SetOutputRunning(bool running);
    bool IsOutputRunning() const { return _outputRunning; }

    /// In seconds; 0, after one log line, for a clip that cannot be read.
    float Duration(const AudioClip& clip) { return Load(clip).seconds; }
    /// The next `seconds` of the mix as mono samples from -1 to 1; empty for another kind of output.
    std::vector<float> RenderLoopback(float seconds);

private:
    friend class Voice;
    struct Buffer {
        unsigned id = 0;
        float seconds = 0;
    };

    const Buffer& Load(const AudioClip& clip);

    AudioOutput _output;
    ALCdevice_struct* _device = nullptr;
    ALCcontext_struct* _context = nullptr;
    std::map<std::string, Buffer> _buffers;
    bool _outputRunning = true;
};

/// One channel of the mixer, which must outlive it. Does nothing when the device is not open.
class Voice {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        bool looping = false;
        /// From the listener; the origin is heard evenly on both sides.
        Vec2 position;
    };

    explicit Voice(AudioDevice& device);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void Configure(const Settings& settings);
    void Play(const AudioClip& clip);
    void SetPaused(bool paused);
    void Stop();

private:
    AudioDevice& _device;
    unsigned _source = 0;
};

}  // namespace od
