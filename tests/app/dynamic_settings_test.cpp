/*
 * Runs the frame rate test with different minimums and durations and collects the outcomes it
 * announces.
 */
#include "app/dynamic_settings.hpp"

#include "support/engine_test.hpp"

namespace od::test {
namespace {

using DynamicSettingsTest = EngineTest;

TEST_F(DynamicSettingsTest, AnOutcomeIsRememberedForItsMinimum) {
    auto& settings = root.Add<DynamicSettings>();
    std::vector<bool> outcomes;
    scope.Listen(settings.OnTestFinished, [&](bool passed) { outcomes.push_back(passed); });

    settings.Initialize(30, 1);
    settings.StartTest();
    RunSeconds(1.1);
    settings.Initialize(30, 1);
    settings.StartTest();
    // The pass for 30 is remembered, so the second start announces it at once without measuring.
    EXPECT_FALSE(settings.IsTestActive());

    // A new minimum needs a new measurement, and with a duration of 0 it runs until stopped.
    settings.Initialize(60, 0);
    settings.StartTest();
    RunSeconds(3);
    EXPECT_TRUE(settings.IsTestActive());
    settings.StopTest();
    EXPECT_THAT(outcomes, testing::ElementsAre(true, true, false)) << "exactly the minimum fails";
}

}  // namespace
}  // namespace od::test
