#include <numeric>

#include "engine/audio/audio_device.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/assets.hpp"
#include "support/engine_test.hpp"

namespace od::test {
namespace {

using Mix = std::vector<float>;

float Peak(const Mix& mix) {
    return std::max(std::ranges::max(mix), -std::ranges::min(mix));
}

/// The strongest pitch in quarter tones above middle C.
int LoudestQuarterTone(const Mix& mix) {
    const auto strength = [&](int quarterTone) {
        const double turn = 2 * std::numbers::pi * 261.626 * std::exp2(quarterTone / 24.0) / AudioDevice::kLoopbackRate;
        const double feedback = 2 * std::cos(turn);
        double last = 0;
        double before = 0;
        for (const float sample : mix) before = std::exchange(last, sample + feedback * last - before);
        return last * last + before * before - feedback * last * before;
    };
    std::array<double, 84> strengths{};
    for (int index = 0; index < std::ssize(strengths); ++index) strengths[index] = strength(index);
    return static_cast<int>(std::ranges::max_element(strengths) - strengths.begin());
}

class AudioTest : public EngineTest {
protected:
    Mix Hear(const char* clip) {
        source.SetClip({clip});
        source.Play();
        return device.RenderLoopback(device.Duration({clip}) + 0.05f);
    }

    AudioDevice& device = engine.Install<AudioDevice>(AudioOutput::Loopback);
    AudioSource& source = root.AddChild("source").Add<AudioSource>();
};

TEST_F(AudioTest, TheMixFollowsVolumePitchAndMute) {
    const Mix plain = Hear("merge");
    source.SetVolume(0.5f);
    EXPECT_NEAR(Peak(Hear("merge")), Peak(plain) / 2, 0.02);
    source.SetPitch(2);
    EXPECT_EQ(LoudestQuarterTone(Hear("merge")), LoudestQuarterTone(plain) + 24);
    source.SetMuted(true);
    EXPECT_EQ(Peak(Hear("merge")), 0);
}

TEST_F(AudioTest, EveryShippedSoundIsOnTheScaleAndFreeOfClippingAndClicks) {
    for (const auto& file : std::filesystem::directory_iterator(AssetsDir() / "sounds")) {
        SCOPED_TRACE(file.path());
        const Mix mix = Hear(file.path().stem().c_str());
        EXPECT_NEAR(Peak(mix), 0.6, 0.2);
        EXPECT_THAT(LoudestQuarterTone(mix) % 24, testing::AnyOf(0, 4, 8, 14, 18));

        // A click is a corner in the wave, which its third difference shows far above any soft tone.
        Mix corners = mix;
        corners.insert(corners.begin(), 0);
        for (int order = 0; order < 3; ++order)
            std::adjacent_difference(corners.begin(), corners.end(), corners.begin());
        EXPECT_LT(Peak(corners), 0.15);
    }
}

TEST_F(AudioTest, PlayingLastsAsLongAsTheDelayAndTheClip) {
    source.SetClip({"fail"});
    source.PlayDelayed(1);
    RunSeconds(0.9);
    EXPECT_EQ(Peak(device.RenderLoopback(0.1f)), 0);
    RunSeconds(device.Duration({"fail"}));
    EXPECT_GT(Peak(device.RenderLoopback(0.1f)), 0);
    source.Pause();
    RunSeconds(5);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.PlayOneShot({"absent"});
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(log.TakeErrors("absent"), 1);
}

using NoSoundCardTest = EngineTest;

TEST_F(NoSoundCardTest, PlaysOnWithoutAWord) {
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(engine.Install<AudioDevice>(AudioOutput::Speakers).IsOpen());
    auto& source = root.Add<AudioSource>();
    source.PlayOneShot({"click"});
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace od::test
