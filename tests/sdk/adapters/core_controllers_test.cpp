/*
 * Checks how the Firebase and Facebook controllers answer several callers that ask for the same
 * start. A start completes in later frames, so the tests place calls before and after frames run
 * and count or collect the answers.
 */
#include "engine/storage/files.hpp"
#include "sdk/adapters/facebook/facebook_sdk_controller.hpp"
#include "sdk/adapters/firebase/firebase_sdk_controller.hpp"
#include "sdk/core/settings.hpp"
#include "services/app_platform/local_app_platform.hpp"
#include "services/social_network/local_social_network.hpp"
#include "support/engine_test.hpp"

namespace od::sdk {
namespace {

using testing::ElementsAre;

class CoreControllers : public test::EngineTest {
protected:
    CoreControllers() {
        // With debug lines let through, the search for the token covers those as well.
        SDKLog::SetLogLevel(LogLevel::Debug, true);
        engine.Install<services::AppPlatform, services::LocalAppPlatform>();
        engine.Install<services::SocialNetwork, services::LocalSocialNetwork>();
        Settings::Get().SDKConfigs.Set("FacebookAppId", "app");
        Settings::Get().SDKConfigs.Set("FacebookClientToken", "token");
    }

    void StartFacebook() {
        Use<FacebookSDKController>().Initialize(true, [this](bool success) { answers.push_back(success); });
    }

    std::vector<bool> answers;
};

TEST_F(CoreControllers, FirebaseStartsOnceForAllItsAdaptersAndKeepsItsTokenOutOfTheLog) {
    auto& firebase = Use<FirebaseSDKController>();
    int ready = 0;
    firebase.Initialize(true, [&] { ++ready; });
    firebase.Initialize(false, [&] { ++ready; });
    EXPECT_EQ(ready, 0);
    RunFrames(3);
    // Firebase is up by now, so this caller is answered at once, without another frame. The later
    // calls with false do not switch the collection off again.
    firebase.Initialize(false, [&] { ++ready; });
    EXPECT_EQ(ready, 3);
    EXPECT_TRUE(Use<services::AppPlatform>().IsAnalyticsCollectionEnabled());
    EXPECT_THAT(log.Text(), testing::Not(testing::HasSubstr(firebase.InstallationsToken())));
}

TEST_F(CoreControllers, FacebookStartsWithTheLatestConsent) {
    StartFacebook();
    StartFacebook();
    // Consent is withdrawn before a frame has run, so the single start goes out with both
    // collections off, although the callers passed true.
    Use<FacebookSDKController>().DataSharableChanged(false);
    RunFrames();
    EXPECT_THAT(answers, ElementsAre(true, true));
    EXPECT_EQ(dataDir.Read("services/facebook.jsonl"),
              "{\"event\":\"ActivateApp\",\"autoLogAppEvents\":false,\"advertiserIdCollection\":false}\n");
}

TEST_F(CoreControllers, FacebookThatIsAlreadyUpAnswersEveryCallerOnce) {
    Use<services::SocialNetwork>().Initialize("app", "token", [](bool) {});
    RunFrames();
    StartFacebook();
    StartFacebook();
    RunFrames();
    EXPECT_THAT(answers, ElementsAre(true, true));
}

TEST_F(CoreControllers, FacebookWithoutItsTokenGivesUpForGood) {
    Settings::Get().SDKConfigs.Set("FacebookClientToken", "");
    StartFacebook();
    // The first caller is told of the failure; this second one gets no answer, hence a single
    // false in the list.
    StartFacebook();
    RunFrames();
    EXPECT_THAT(answers, ElementsAre(false));
}

}  // namespace
}  // namespace od::sdk
