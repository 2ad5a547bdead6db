/*
 * Sends haptics to a motor that records each pulse instead of vibrating, so the tests can compare
 * what reached the device. The fixture hands the motor to the Haptics service and keeps a raw
 * pointer to look into it afterwards.
 */
#include "app/haptics/haptic_helper.hpp"

#include "engine/haptics/haptics.hpp"
#include "support/engine_test.hpp"

namespace od::test {
namespace {

struct RecordingMotor final : IHapticMotor {
    bool Open() override { return open = true; }
    void Close() override { open = false; }
    void Vibrate(const HapticPulse& pulse) override { pulses.push_back(pulse); }

    bool open = false;
    std::vector<HapticPulse> pulses;
};

class HapticHelperTest : public EngineTest {
protected:
    // Declared before haptics because members are initialised in order, and the unique_ptr there
    // takes over ownership.
    RecordingMotor* motor = new RecordingMotor;
    Haptics& haptics = engine.Install<Haptics>(std::unique_ptr<IHapticMotor>(motor));
};

TEST_F(HapticHelperTest, BindsTheDeviceOnlyToPlay) {
    HapticHelper::SetHapticStatus(false);
    HapticHelper::Play(HapticType::Success);
    EXPECT_FALSE(motor->open);

    HapticHelper::SetHapticStatus(true);
    HapticHelper::Play(0.25f, 0.3f, 2);
    // The requested 0.25 reaches the motor as 0.5, while 0.3 and 2 pass unchanged.
    EXPECT_THAT(motor->pulses, testing::ElementsAre(HapticPulse{0.5f, 0.3f, 2}));
    HapticHelper::ReleaseHaptics();
    EXPECT_FALSE(motor->open);
    EXPECT_EQ(motor->pulses.back().amplitude, 0);

    HapticHelper::Play(HapticType::Selection);
    EXPECT_TRUE(motor->open);
}

TEST_F(HapticHelperTest, AClipPlaysOutInRealTimeUnlessAnotherReplacesIt) {
    // With game time standing still, the clip can only finish on real time.
    Time::SetScale(0);
    HapticHelper::Play(HapticType::Success);
    motor->pulses.clear();
    HapticHelper::Play(HapticType::Failure);
    RunSeconds(1);
    EXPECT_EQ(motor->pulses, HapticClip::Preset(HapticType::Failure).pulses);
    EXPECT_FALSE(haptics.IsPlaying());
}

}  // namespace
}  // namespace od::test
