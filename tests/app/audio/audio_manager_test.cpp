/*
 * Drives the audio manager through the global play functions and signals, then reads the result
 * back from the audio sources under the scene root. The fixture adds no manager, so a test first
 * sets what the manager should start with and then adds it. The pitch checks at the end are plain
 * arithmetic and need no scene.
 */
#include "app/audio/audio_manager.hpp"

#include "app/audio/tune.hpp"
#include "app/saves/global_save_data.hpp"
#include "engine/audio/audio_device.hpp"
#include "support/engine_test.hpp"

namespace od::test {
namespace {

class AudioManagerTest : public EngineTest {
protected:
    // Lists the clip of each source that is playing now. A clip held by two sources appears twice,
    // so the tests can count voices as well as names.
    std::vector<std::string> Playing() const {
        std::vector<std::string> clips;
        for (const AudioSource* source : root.GetAllInChildren<AudioSource>()) {
            if (source->IsPlaying()) clips.push_back(source->Clip().id);
        }
        return clips;
    }
};

TEST_F(AudioManagerTest, EveryKeyButNoneHasASound) {
    root.Add<AudioManager>();
    // With n keys, `None` stays silent and the others give n - 1 sounds; the single gold sound
    // brings the count back to n.
    for (const AudioEnum key : EnumValues<AudioEnum>()) PlaySound(key);
    PlaySingleGoldSound();
    EXPECT_EQ(Playing().size(), EnumValues<AudioEnum>().size());
}

TEST_F(AudioManagerTest, TheSwitchesMuteAndTogetherStopTheOutput) {
    GlobalSaveData::IsSoundEnabled = GlobalSaveData::IsMusicEnabled = false;
    root.Add<AudioManager>();
    // The output runs although both switches were off from the start; below, it is a change signal
    // that stops it.
    EXPECT_TRUE(Use<AudioDevice>().IsOutputRunning());
    PlaySound(AudioEnum::Merge);
    EXPECT_THAT(Playing(), testing::IsEmpty());

    Send<ChangeSoundState>(true);
    PlaySound(AudioEnum::Merge);
    EXPECT_THAT(Playing(), testing::ElementsAre("merge"));
    EXPECT_TRUE(GlobalSaveData::IsSoundEnabled);

    // Music is still off here, so turning sound off leaves neither switch on and the output stops.
    // Either one alone brings it back.
    Send<ChangeSoundState>(false);
    EXPECT_FALSE(Use<AudioDevice>().IsOutputRunning());
    Send<ChangeMusicState>(true);
    EXPECT_TRUE(Use<AudioDevice>().IsOutputRunning());
    EXPECT_TRUE(GlobalSaveData::IsMusicEnabled);
}

TEST_F(AudioManagerTest, AFullPoolReplacesTheLastSoundAndAPitchShiftDoesNotLinger) {
    auto& sounds = root.Add<AudioManager>(AudioSettings{.sounds = {{AudioEnum::Merge, {{"merge"}, 1, {0, 12}}}},
                                                        .additionalSourceCount = 2})
                       .GetSoundController();
    // Two additional sources make three in all, so the fourth play has to take over one in use.
    // Its pitch is 2 because 12 semitones double the frequency.
    for (int play = 0; play < 4; ++play) PlaySound(AudioEnum::Merge);
    EXPECT_NEAR(sounds.LastUsedSource().Pitch(), 2, 0.001);
    sounds.PlaySound(AudioClip{"pop"});
    EXPECT_THAT(Playing(), testing::ElementsAre("merge", "merge", "pop"));
    // "pop" took over the source that had just played at pitch 2, so the pitch must be set again
    // for each clip.
    EXPECT_EQ(sounds.LastUsedSource().Pitch(), 1);

    // These settings hold no entry for `Fail`, which gives one logged error and no sound.
    PlaySound(AudioEnum::Fail);
    EXPECT_EQ(log.TakeErrors("Fail"), 1);
}

TEST_F(AudioManagerTest, MusicFadesBetweenStatesAndKeepsItsVolume) {
    auto& music =
        root.Add<AudioManager>(AudioSettings{.menuMusic = {"fail"}, .inGameMusic = {"combo6"}}).GetMusicController();
    music.SetVolume(0.8f);
    music.OnLoadingFinished();
    Send<AppStateChanged>(AppState::Loading, AppState::Menu);
    RunSeconds(3);
    Send<AppStateChanged>(AppState::Menu, AppState::Gameplay);
    // At 0.4 seconds the old clip still plays but is nearly silent; the clips change between there
    // and 1.1 seconds.
    RunSeconds(0.4);
    EXPECT_THAT(Playing(), testing::ElementsAre("fail"));
    EXPECT_LT(music.Volume(), 0.1f);
    RunSeconds(0.7);
    EXPECT_THAT(Playing(), testing::ElementsAre("combo6"));
    EXPECT_EQ(music.Volume(), 0.8f);

    // A second change in the middle of a fade-out.
    Send<AppStateChanged>(AppState::Gameplay, AppState::Menu);
    RunSeconds(0.2);
    // The volume to return to is the 0.8 that was set, not the lower value that the interrupted
    // fade had reached.
    Send<AppStateChanged>(AppState::Menu, AppState::Gameplay);
    RunSeconds(1.1);
    EXPECT_EQ(music.Volume(), 0.8f);

    music.OnSettingChanged(false);
    EXPECT_EQ(music.Volume(), 0);
    RunSeconds(1.1);
    EXPECT_THAT(Playing(), testing::ElementsAre("combo6"));
    EXPECT_EQ(music.Volume(), 0.8f);
}

TEST(TuneTest, PitchesOfNotesAndScales) {
    // B sharp is 12 semitones above the C of its octave, so in octave Zero it doubles 0.5 to 1. G
    // in octave Two is 2 * 2^(7/12), about 2.997, hence the wider tolerance.
    EXPECT_NEAR(AudioUtils::NoteToPitch({NoteEnum::B, ModifierEnum::Sharp, OctaveEnum::Zero}), 1, 0.001);
    EXPECT_NEAR(AudioUtils::NoteToPitch({AudioUtils::NoteCharToEnum('g'), ModifierEnum::None, OctaveEnum::Two}), 3,
                0.01);
    // Steps count from 1 and the scale has five notes: step 4 is 7 semitones up, 6 is the octave,
    // and -4, five below 1, is an octave down. Step 0 gives the root's pitch.
    for (const auto& [step, pitch] : {std::pair{1, 1.0}, {4, 1.498}, {6, 2.0}, {0, 1.0}, {-4, 0.5}}) {
        EXPECT_NEAR(TuneManager::GetPitchOnScale(ScaleType::MajorPentatonic, step), pitch, 0.001) << step;
    }
}

}  // namespace
}  // namespace od::test
