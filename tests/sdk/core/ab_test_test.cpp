/*
 * Launches the A/B test controller again and again and checks which cohort a player lands in. Each
 * launch builds a fresh controller from the fixture's settings, so whatever carries over between
 * launches comes from the static save fields. A test registers the enumeration with its fallback
 * value first, then launches, and reads the cohort as text or as an enumeration value.
 */
#include "sdk/core/ab_test/ab_test_controller.hpp"
#include "sdk/core/ab_test/ab_test_controller_save.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "sdk/managers/analytics/analytics_manager.hpp"
#include "services/device/linux_device.hpp"
#include "support/sdk_test.hpp"

namespace od::sdk {
namespace {

OD_ENUM(Cohort, Red, Control, Blue);

using Save = ABTestControllerSave;

struct TravellingDevice : services::LinuxDevice {
    // Returns a reference to the mutable field, so a test can move the player to another country
    // between launches.
    const services::DeviceFacts& Facts() const override { return facts; }
    services::DeviceFacts facts{.platform = "linux", .localeCountry = "US"};
};

class ABTest : public test::SdkTest {
protected:
    ABTest() { CreateSdk(); }

    ABTestController Launch() {
        ABTestController controller(settings);
        controller.Initialize();
        return controller;
    }

    TravellingDevice& device = engine.Install<services::Device, TravellingDevice>();
    // The share is a fraction, and 1 takes in each eligible player. Control is marked for iOS
    // only, so a draw under these Android settings gives Red or Blue, and Control can only mean
    // that nothing was drawn.
    ABTestSettings settings{.testName = "colours",
                            .abCohorts = {{.cohortName = "Red", .isActiveOnAndroid = true},
                                          {.cohortName = "Control", .isActiveOnIOS = true},
                                          {.cohortName = "Blue", .isActiveOnAndroid = true}},
                            .androidSettings = {.userPercentForTest = 1}};
};

TEST_F(ABTest, DrawsNothingWithoutAMarkedEnumerationOrOutsideItsCountries) {
    EXPECT_FALSE(MarketingSDK::AbTestController()->IsActive());
    EXPECT_FALSE(Launch().IsActive());
    // The two checks above have to run before this registration. From here on only the country can
    // prevent a draw, and an unknown, empty country prevents it too.
    Use<ABTestEnums>().Add(Cohort::Control);
    for (const char* country : {"", "DE"}) {
        device.facts.localeCountry = country;
        EXPECT_EQ(Launch().GetPlayerCohort<Cohort>(), Cohort::Control);
    }
    EXPECT_EQ(Save::CurrentCohort, "");
}

TEST_F(ABTest, DrawsOnceAndKeepsTheCohortUntilTheVersionChanges) {
    Use<ABTestEnums>().Add(Cohort::Control);
    std::vector<std::string> reported;
    scope.Listen(MarketingSDK::Analytics()->OnABTestDataUpdated,
                 [&](const std::string& test, const std::string& cohort) {
                     reported = {test, cohort};
                 });
    const auto drawn = Launch().GetPlayerCohort<Cohort>();
    EXPECT_NE(drawn, Cohort::Control);
    EXPECT_THAT(reported, testing::ElementsAre("colours", EnumName(drawn)));

    // Wipes the static fields and rebuilds the save node, so the cohort has to come back from
    // storage. If each launch drew afresh, ten matches in a row would happen by luck once in 1024
    // runs.
    Save::CurrentCohort.clear();
    Save::IsFirstAppLaunch = true;
    root.DestroyChildren();
    RunFrames();
    root.AddChild("SaveManager").Add<SaveManager>();
    for (int launch = 0; launch < 10; ++launch) EXPECT_EQ(Launch().GetPlayerCohort<Cohort>(), drawn);

    Save::PlayerVersion = "1.0.0";
    EXPECT_EQ(Launch().CurrentCohort(), "");
    EXPECT_EQ(Launch().GetPlayerCohort<Cohort>(), Cohort::Control);
}

TEST_F(ABTest, TellsAnalyticsOfAKeptCohortWhenTheSdkStarts) {
    Use<ABTestEnums>().Add(Cohort::Control);
    const std::string drawn = Launch().CurrentCohort();
    *MarketingSDK::AbTestController() = Launch();
    // Listening begins after the launch that drew, so that draw's own report is not counted. The
    // single entry has to come from the frames run below.
    std::vector<std::string> told;
    scope.Listen(MarketingSDK::Analytics()->OnABTestDataUpdated,
                 [&](const std::string& test, const std::string& cohort) { told.push_back(test + " " + cohort); });
    RunFrames(5);
    EXPECT_THAT(told, testing::ElementsAre("colours " + drawn));
}

TEST_F(ABTest, SplitsItsShareEvenlyBetweenTheRunningCohorts) {
    settings.androidSettings.userPercentForTest = 0.5f;
    const ABTestController controller(settings);
    std::map<std::string, int> counts;
    // No value means the player is outside the test. Of 4000 players half stay out, and the other
    // 2000 split into about 1000 each for Red and Blue.
    for (int player = 0; player < 4000; ++player) ++counts[controller.GetRandomCohort().value_or("outside")];
    EXPECT_NEAR(counts["Red"], 1000, 100);
    EXPECT_NEAR(counts["Blue"], 1000, 100);
    EXPECT_NEAR(counts["outside"], 2000, 100);
}

}  // namespace
}  // namespace od::sdk
