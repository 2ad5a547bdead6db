/*
 * Drives the app tracking manager against a local attribution service and checks both directions:
 * what the SDK sends, read back from the service's log in the data folder, and what it makes of
 * answers raised by hand on that service. StartSdk adds the module and its keys to the shared
 * settings before it creates the SDK, so a setting that matters to the start has to be in place
 * before the call.
 */
#include "sdk/core/facade/marketing_sdk_remote_configs.hpp"
#include "sdk/core/identity/user_utils.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/managers/app_tracking/app_tracking_manager.hpp"
#include "services/attribution/local_attribution.hpp"
#include "support/iphone.hpp"
#include "support/sdk_test.hpp"

namespace od::sdk {
namespace {

using services::AttributionAnswer;
using testing::HasSubstr;

class AttributionTest : public test::SdkTest {
protected:
    void StartSdk() {
        Settings& settings = Settings::Get();
        settings.modules.push_back({true, ModuleType::AppTracking, {"com.qorvane.marketingsdk.appsflyer"}});
        settings.SDKConfigs.Set("AppsflyerDevKey", "key");
        settings.SDKConfigs.Set("AppsflyerAndroidAppID", "app");
        CreateSdk();
        // No frame has run yet, so this event comes before the start is complete. It must not
        // reach the service, which the empty log in the first test confirms.
        Tracking().TrackEvent("too_early");
        RunFrames(10);
    }
    static AppTrackingManager& Tracking() { return *MarketingSDK::AppTracking(); }
    std::string Sent() const { return dataDir.Read("services/attribution.jsonl"); }

    services::Attribution& service = engine.Install<services::Attribution, services::LocalAttribution>();
};

TEST_F(AttributionTest, RevenueIsReportedTwiceAndNeverNegative) {
    StartSdk();
    EXPECT_EQ(Sent(), "");
    // The same revenue goes out rounded to five decimals and in full, 0.00123 and 0.0012345; a
    // loss of 0.01 is sent as 0.00000. In the network's name the space becomes an underscore and
    // the tab disappears.
    Tracking().TrackAdRevenueEvent({"IronSource", 0.0012345, "Big Ad\tNetwork", "unit", "Menu", "Rewarded"});
    Tracking().TrackAdRevenueEvent({.platformID = "IronSource", .revenue = -0.01});
    Tracking().TrackPurchaseRevenueEvent({"gold_1", "NonConsumable", 4.99, "eur", ""});
    Tracking().TrackRewardedCountEvent(5);
    for (const char* expected :
         {R"("af_adrev_network_name":"big_adnetwork")", R"("af_revenue":"0.00123")", R"("revenue":"0.0012345")",
          R"("af_revenue":"0.00000")", R"("af_content_type":"non_consumable","af_currency":"EUR","af_quantity")",
          R"("event":"rewarded_count_5")"}) {
        EXPECT_THAT(Sent(), HasSubstr(expected));
    }
    EXPECT_THROW(Tracking().TrackAdRevenueEvent({.platformID = "Other"}), std::invalid_argument);
}

TEST_F(AttributionTest, AnInviteLinkCarriesThePlayerAndEncodesItsParameters) {
    Settings::Get().InviteLinkTemplate = "Example.Invalid/Join";
    StartSdk();
    // The caller's own deep_link_sub10 is refused with one error, and the player's id stands in
    // its place.
    EXPECT_EQ(Tracking().GenerateInviteLink("menu", {{"deep_link_sub10", "x"}, {"a b", "1&2=3"}}),
              "https://example.invalid/join?deep_link_sub10=" + UserUtils::ConstantUserId() + "&a%20b=1%262%3D3");
    EXPECT_EQ(log.TakeErrors("Don't use deep_link_sub10 parameter!"), 1);
}

TEST_F(AttributionTest, APaidFirstLaunchIsADeepLinkUnlessADeferredOneCameFirst) {
    constexpr const char* kPaid =
        R"({"af_status":"Non-organic","is_first_launch":true,"media_source":"net","adset":null,"deep_link_sub10":"ann"})";
    StartSdk();
    int links = 0;
    scope.Listen(Tracking().OnDeepLinkReceived, [&] { ++links; });
    EXPECT_FALSE(Tracking().IsFoundDeepLinkReferrer());
    service.Answered.Raise(AttributionAnswer::ConversionData, "garbage");
    service.Answered.Raise(AttributionAnswer::ConversionData, kPaid);
    EXPECT_EQ(Tracking().ReferrerId(), "ann");
    EXPECT_FALSE(Tracking().IsDeferredDeepLink());
    EXPECT_EQ(Tracking().GetConversionData()->NetworkName, "net");

    service.DeepLinkResolved.Raise({services::DeepLinkStatus::Found, true, {{{"deep_link_sub10", "bob"}}}});
    // A deferred link outranks the paid launch: this second paid answer changes neither the
    // referrer, bob, nor the count of two links.
    service.Answered.Raise(AttributionAnswer::ConversionData, kPaid);
    EXPECT_EQ(Tracking().ReferrerId(), "bob");
    EXPECT_TRUE(Tracking().IsDeferredDeepLink());
    EXPECT_EQ(links, 2);
}

TEST_F(AttributionTest, TheConversionValueGrowsOnlyOnAnIPhonesFirstDay) {
    StartSdk();
    MarketingSDKRemoteConfigs::RewardedConversionValueFactors = {2.5f, 1};
    MarketingSDKRemoteConfigs::BannerConversionValueFactors.clear();
    Tracking().TrackRewardedImpressionEvent();
    EXPECT_EQ(Tracking().ConversionValueInt(), 0);

    engine.Install<services::Device, test::IPhone>();
    Tracking().TrackBannerImpressionEvent();
    // The first rewarded impression is worth 2.5 and further ones 1 each; halves round to the even
    // number, so 4.5 gives 4 and 5.5 gives 6. The impression before the iPhone was installed does
    // not count.
    for (const int expected : {2, 4, 4, 6}) {  // 2.5, 3.5, 4.5, 5.5
        Tracking().TrackRewardedImpressionEvent();
        EXPECT_EQ(Tracking().ConversionValueInt(), expected);
    }
    clock->Advance(std::chrono::hours(24));
    Tracking().TrackRewardedImpressionEvent();
    EXPECT_EQ(Tracking().ConversionValueInt(), 6);
}

}  // namespace
}  // namespace od::sdk
