/*
 * Checks how analytics calls reach their platforms, at two levels. The AnalyticsFanOut tests put
 * Recorder platforms under the manager and read their lists to see which calls arrive, in what
 * order, and what happens to those made before a platform reports ready. The AnalyticsVendors
 * tests start the SDK over local services, so a call passes through the manager and a vendor's
 * adapter and ends as a line of JSON in that service's file. There Begin has to run before the
 * calls under test, as it creates the SDK and clears what the start wrote; Lines then reads the
 * file back.
 */
#include "sdk/managers/analytics/analytics_manager.hpp"

#include "engine/core/strings.hpp"
#include "engine/storage/file_queue.hpp"
#include "sdk/adapters/game_analytics/game_analytics_platform.hpp"
#include "sdk/managers/qorvmetrics/qorvmetrics_manager.hpp"
#include "services/gameplay_analytics/local_gameplay_analytics.hpp"
#include "services/social_network/local_social_network.hpp"
#include "support/sdk_test.hpp"

namespace od::sdk {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The platform id is a template argument, so each id makes a separate type with its own call list.
// A test can then read what a platform received without holding the object that the manager uses.
template <AnalyticPlatform kId>
class Recorder final : public AnalyticsPlatformBase {
public:
    using AnalyticsPlatformBase::InitializeFinished;

    AnalyticPlatform PlatformID() const override { return kId; }
    // Does not report readiness, so the platform stays unready until MakeReady calls
    // InitializeFinished. The tests rely on this to choose the moment.
    void Initialize(bool) override {}
    void SetUserProperty(Text name, Text) override { calls.push_back("property " + name); }
    void LogGenericEvent(Text key) override {
        // Throws before anything is recorded, so a failed call shows up in the error log and not
        // in the list.
        if (key == "throw") throw std::runtime_error("broken");
        calls.push_back(key);
    }
    void LogInterstitialAdShowFailedEvent(Text platform, Text unit, Text origin, Text screen,
                                          AdFailReason reason) override {
        // Joins the arguments without separators, which makes their order visible: "p", "u", "o",
        // "s" and Offline become "puosOffline".
        calls.push_back(platform + unit + origin + screen + EnumName(reason));
    }

    static inline std::vector<std::string> calls;
};

class AnalyticsFanOut : public test::SdkTest {
protected:
    using Slow = Recorder<AnalyticPlatform::Facebook>;
    using Quick = Recorder<AnalyticPlatform::Firebase>;

    // Plays the part of a vendor SDK that has finished starting. The temporary Platform is made
    // just to ask for its id. The cast is valid only while the manager's platform under that id
    // really is this recorder type, so install it before the manager is built.
    template <class Platform>
    static void MakeReady(const AnalyticsManager& manager) {
        static_cast<Platform*>(manager.GetAnalyticsPlatform(Platform().PlatformID()))->InitializeFinished();
    }
};

TEST_F(AnalyticsFanOut, ReplaysToAPlatformWhatItMissed) {
    InstallPlatform<AnalyticsPlatformBase, Slow>(ModuleType::Analytic);
    InstallPlatform<AnalyticsPlatformBase, Quick>(ModuleType::Analytic);
    AnalyticsManager manager;
    // Logged before Initialize and addressed to Facebook alone, so it has to be held for Slow and
    // must not reach Quick.
    manager.LogGenericEvent("throw", AnalyticPlatform::Facebook);
    manager.Initialize(true, true, {});
    // Quick is ready from here on and gets the later calls directly, after its two first-session
    // entries.
    MakeReady<Quick>(manager);
    manager.SetUserProperty("early", "1");
    manager.LogGenericEvent("x");
    manager.LogInterstitialAdShowFailedEvent("p", "u", "o", "s", AdFailReason::Offline);
    EXPECT_THAT(Quick::calls,
                ElementsAre("FirstSession", "property FirstSessionTime", "property early", "x", "puosOffline"));
    EXPECT_THAT(Slow::calls, IsEmpty());

    // Slow now gets the held events in their old order, followed by the first-session pair. The
    // property "early", set while Slow was not ready, is not among them. The second MakeReady must
    // not replay anything: the list still has four entries and the error was logged once.
    MakeReady<Slow>(manager);
    MakeReady<Slow>(manager);
    // The held "throw" event fails during the replay. It is logged with its platform and method,
    // and "x" and the advert event behind it still arrive.
    EXPECT_EQ(log.TakeErrors("platform:Facebook - method:LogGenericEvent -> broken"), 1);
    EXPECT_THAT(Slow::calls, ElementsAre("x", "puosOffline", "FirstSession", "property FirstSessionTime"));
}

TEST_F(AnalyticsFanOut, KeepsOnlySoManyCallsForAPlatformThatIsNotReady) {
    InstallPlatform<AnalyticsPlatformBase, Slow>(ModuleType::Analytic);
    AnalyticsManager manager;
    // With false as the second argument no first-session entries are sent, so the list holds
    // nothing but the numbered events.
    manager.Initialize(true, false, {});
    for (int call = 1; call <= 8193; ++call) manager.LogGenericEvent(std::to_string(call));
    MakeReady<Slow>(manager);
    // One call more than the limit was made. The newest is the one dropped: the list ends with
    // "8192", and "8193" is lost, not "1".
    ASSERT_THAT(Slow::calls, SizeIs(8192));
    EXPECT_EQ(Slow::calls.back(), "8192");
}

// No analytics platform is installed here, yet index 0 answers as a ready "Dummy". It is the
// single entry, so -1 and 1 both lie outside and must give an empty id and false instead of
// failing.
TEST_F(AnalyticsFanOut, FallsBackToPlatformsThatDoNothing) {
    CreateSdk();
    RunFrames(5);
    const AnalyticsManager& manager = *MarketingSDK::Analytics();
    EXPECT_EQ(manager.GetPlatformID(0), "Dummy");
    EXPECT_TRUE(manager.GetPlatformInitializeStatus(0));
    for (const int outside : {-1, 1}) {
        EXPECT_EQ(manager.GetPlatformID(outside), std::nullopt);
        EXPECT_FALSE(manager.GetPlatformInitializeStatus(outside));
    }
    EXPECT_TRUE(MarketingSDK::Qorvmetrics()->IsDummy());
    EXPECT_TRUE(MarketingSDK::Qorvmetrics()->IsInitialized());
}

/// Facebook, Firebase and GameAnalytics over their local services.
class AnalyticsVendors : public test::SdkTest {
protected:
    // Services, modules and keys are all set in the constructor because CreateSdk runs later, in
    // Begin. A test can therefore still change a setting in its body, as long as it does so before
    // Begin.
    AnalyticsVendors() {
        engine.Install<services::SocialNetwork, services::LocalSocialNetwork>();
        engine.Install<services::GameplayAnalytics, services::LocalGameplayAnalytics>();
        Settings::Get().modules = {
            {true,
             ModuleType::Analytic,
             {"com.qorvane.marketingsdk.facebookanalytics", "com.qorvane.marketingsdk.firebaseanalytics",
              "com.qorvane.marketingsdk.gameanalytics"}}};
        for (const char* key :
             {"FacebookAppId", "FacebookClientToken", "GameAnalyticsAndroidGameKey", "GameAnalyticsAndroidSecretKey"}) {
            Settings::Get().SDKConfigs.Set(key, "local");
        }
    }

    // Lets the start run for three seconds, then empties the services folder, so that Lines sees
    // just what the test itself logs.
    AnalyticsManager& Begin() {
        CreateSdk();
        RunSeconds(3);
        FileQueue::FlushAll();  // nothing of the start may land after the folder is emptied
        std::filesystem::remove_all(dataDir.Path() / "services");
        return *MarketingSDK::Analytics();
    }
    std::vector<std::string> Lines(const std::string& service) const {
        const std::string text = dataDir.Read("services/" + service + ".jsonl");
        const auto lines = Split(text, '\n');
        // Each record ends with a newline, so the split leaves an empty last piece, which is
        // dropped. Split has to return at least one piece even for empty text, or end() - 1 would
        // point before the beginning.
        return {lines.begin(), lines.end() - 1};
    }
};

TEST_F(AnalyticsVendors, EachTakesGenericEventsInItsOwnForm) {
    AnalyticsManager& analytics = Begin();
    // The key "a" appears twice and there are five parameters, to show where the vendors differ.
    // Firebase writes both "a" entries, Facebook keeps the first, and GameAnalytics joins the
    // first four values to the name as "Five:0.1:True:3:x" and logs that the limit is four.
    analytics.LogGenericEventWithParams("Five", {{"a", 0.1f}, {"a", true}, {"c", 3}, {"d", "x"}, {"e", 5}});
    analytics.LogGenericEventWithValue("Valued", 2.5f, {{"flag", true}, {"flag", false}});
    analytics.LogGenericEventWithValue("Bare", 1);
    // Facebook refuses a value that comes without parameters, so "Bare" is missing from its lines
    // below. TakeErrors also removes what it counts; otherwise the next check would find four
    // errors and not three.
    EXPECT_EQ(log.TakeErrors("Facebook, no parameters found"), 1);
    analytics.LogGenericEventWithParams("Empty", {});
    EXPECT_EQ(log.TakeErrors("no parameters found"), 3);

    EXPECT_THAT(Lines("firebase"),
                ElementsAre(EndsWith(R"("Five","parameters":{"a":0.1,"a":"True","c":3,"d":"x","e":5}})"),
                            EndsWith(R"({"flag":"True","flag":"False","value":2.5}})"),
                            EndsWith(R"("Bare","parameters":{"value":1}})")));
    EXPECT_THAT(Lines("facebook"), ElementsAre(EndsWith(R"({"a":0.1,"c":3,"d":"x","e":5}})"),
                                               EndsWith(R"("value":2.5,"parameters":{"flag":true}})")));
    // A boolean is written as "True" inside the event path but as the number 1 among the
    // parameters of an event with a value.
    EXPECT_THAT(Lines("gameanalytics"), ElementsAre(EndsWith(R"("event":"Five:0.1:True:3:x"})"),
                                                    EndsWith(R"("Valued","value":2.5,"parameters":{"flag":1}})"),
                                                    EndsWith(R"("Bare","value":1})")));
    EXPECT_EQ(Logged("only supports up to four parameters"), 1);
}

TEST_F(AnalyticsVendors, EachTakesLevelsAndFailedAdvertsInItsOwnForm) {
    AnalyticsManager& analytics = Begin();
    analytics.LogLevelEvent({3, "0", LevelStatus::Skip});
    // Passes a time and an empty parameter set, which the first level does not. GameAnalytics then
    // writes two lines for this level, a progression and a "LevelEvent" path, against one for the
    // first.
    analytics.LogLevelEvent({4, "cave", LevelStatus::Success, 1.5f, AnalyticsParameters()});
    analytics.LogRewardedAdShowFailedEvent("IronSource", "unit", "wheel", "", AdFailReason::NotReady);

    for (const char* service : {"firebase", "facebook"}) {
        EXPECT_THAT(
            Lines(service),
            ElementsAre(EndsWith(R"({"LevelProgressIndex":3,"LevelID":"0","LevelStatus":"Skip","LevelTime":0}})"),
                        HasSubstr(R"("LevelStatus":"Success")"),
                        EndsWith(R"({"AdOrigin":"wheel","AdFailReason":"NotReady"}})")));
    }
    // GameAnalytics has its own words for the outcomes: Skip becomes Undefined, Success becomes
    // Complete, and the advert's NotReady becomes NoFill.
    EXPECT_THAT(
        Lines("gameanalytics"),
        ElementsAre(
            EndsWith(R"("status":"Undefined","progression":"3"})"), HasSubstr(R"("status":"Complete")"),
            EndsWith(R"("LevelEvent:4:cave:Complete:1.5"})"),
            EndsWith(R"("FailedShow","type":"RewardedVideo","placement":"wheel","adUnit":"unit","error":"NoFill"})")));
}

TEST_F(AnalyticsVendors, OnlyFirebaseHearsOfRevenue) {
    AnalyticsManager& analytics = Begin();
    analytics.LogRewardedAdImpressionEvent("p", "u", "o", "s",
                                           {.AdPlatform = AdPlatform::IronSource, .AdUnitID = "unit", .Revenue = 0.25});
    // A single impression gives six Firebase lines with equal parameters. The match begins at the
    // opening brace, so it covers the parameters and not the event names.
    EXPECT_THAT(
        Lines("firebase"),
        testing::AllOf(
            SizeIs(6),
            testing::Each(EndsWith(
                R"({"ad_platform":"IronSource","ad_source":"","ad_unit_name":"unit","ad_format":"","value":0.25,"currency":"USD","precision":""}})"))));
    analytics.LogPurchaseEvent(
        {.productId = "vip", .productType = "AutoSubscription", .localCurrency = "EUR", .localPrice = 3});
    // The subscription flag comes from the product type: "AutoSubscription" gives "True". The
    // local price and currency are reported as they were passed in.
    EXPECT_THAT(Lines("firebase").back(),
                EndsWith(R"({"product_id":"vip","value":3,"currency":"EUR","quantity":1,"subscription":"True"}})"));
    EXPECT_THAT(Lines("facebook"), IsEmpty());
    EXPECT_THAT(Lines("gameanalytics"), IsEmpty());
}

TEST_F(AnalyticsVendors, FollowTheDataSharingAnswer) {
    AnalyticsManager& analytics = Begin();
    analytics.DataSharableChanged(false);
    analytics.LogGenericEvent("x");
    EXPECT_THAT(Lines("firebase"), IsEmpty());
    EXPECT_THAT(Lines("gameanalytics"), IsEmpty());
    // Turning sharing off is itself passed to Facebook, which leaves exactly one line, with
    // tracking set to false. The other two write nothing at all.
    EXPECT_THAT(Lines("facebook"), ElementsAre(HasSubstr(R"("advertiserTracking":false)")));
}

TEST_F(AnalyticsVendors, BecomeReadyOverAnSdkThatIsAlreadyUp) {
    // Brings the social network up before the SDK exists. The adapter must notice this and become
    // ready.
    Use<services::SocialNetwork>().Initialize("id", "token", [](bool) {});
    RunFrames();
    EXPECT_TRUE(Begin().GetAnalyticsPlatform(AnalyticPlatform::Facebook)->IsInitialized());
}

TEST_F(AnalyticsVendors, NeverBecomeReadyWithoutTheirKeys) {
    // Overwrites two of the constructor's keys before Begin. Firebase uses none of the keys set
    // there, so it still takes the event.
    Settings::Get().SDKConfigs.Set("FacebookAppId", "");
    Settings::Get().SDKConfigs.Set("GameAnalyticsAndroidSecretKey", "");
    Begin().LogGenericEvent("x");
    EXPECT_THAT(Lines("firebase"), SizeIs(1));
    EXPECT_THAT(Lines("facebook"), IsEmpty());
    EXPECT_THAT(Lines("gameanalytics"), IsEmpty());
    EXPECT_TRUE(GameAnalyticsIntegrationCheck::IsShouldIntegrationCheck());
    EXPECT_THAT(GameAnalyticsIntegrationCheck::IntegrationCheck(),
                ElementsAre("GameAnalytics Android Secret Key can not be empty."));
}

}  // namespace
}  // namespace od::sdk
