/*
 * Exercises the SDK through its static facade: when managers start, what survives a restart, and
 * which events are passed on to analytics. Preferences, remote values and platforms are set up
 * before CreateSdk, because the SDK takes them in as it starts. Restart tests clear the static
 * save fields first, so that the values seen afterwards must have been loaded. Analytics is judged
 * by counting lines in the log, and those counts keep growing through a test.
 */
#include "sdk/core/marketing_sdk.hpp"

#include "engine/storage/preferences.hpp"
#include "sdk/core/app_group/app_group_manager.hpp"
#include "sdk/core/facade/marketing_sdk_save.hpp"
#include "sdk/core/qorv_premium.hpp"
#include "sdk/core/qorv_premium_save.hpp"
#include "sdk/core/remote_config/remote_config_manager.hpp"
#include "sdk/core/social_group/social_group_manager.hpp"
#include "sdk/core/time_manager.hpp"
#include "sdk/core/time_manager_save.hpp"
#include "sdk/managers/ads/ad_manager.hpp"
#include "sdk/managers/consent/data_collection_manager.hpp"
#include "sdk/managers/native_ads/native_ad_manager.hpp"
#include "support/sdk_test.hpp"

namespace od::sdk {
namespace {

using Facade = test::SdkTest;

TEST_F(Facade, AnswersNothingWhileAbsentAndRefusesASecondInstance) {
    EXPECT_EQ(MarketingSDK::Ads(), nullptr);
    CreateSdk();
    const AdManager* ads = MarketingSDK::Ads();
    ASSERT_NE(ads, nullptr);

    // The handle turns false once its node is destroyed. The second instance has to take its node
    // with it within a frame, while the first keeps the same ad manager.
    const Handle<Node> second(root.AddChild("Second"));
    second->Add<MarketingSDK>();
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(log.TakeErrors("Destroying second instance"), 1);
    EXPECT_EQ(MarketingSDK::Ads(), ads);

    MarketingSDK::Instance()->GetNode().DestroyNow();
    EXPECT_EQ(MarketingSDK::RemoteConfig(), nullptr);
}

TEST_F(Facade, RecordsTheFirstSessionOnce) {
    CreateSdk();
    EXPECT_TRUE(MarketingSDK::IsFirstSession());
    EXPECT_EQ(MarketingSDK::InstalledBuildNumber(), Settings::Get().AppVersion);
    const std::int64_t firstOpen = TimeManager::GetUtcNowUnixSeconds();

    // Emptying the fields and moving the clock three days on shows that the later values are
    // loaded and not worked out again from the current time.
    MarketingSDKSave::FirstSessionFlagData = false;
    TimeManagerSave::FirstOpenUnixSeconds.clear();
    clock->Advance(std::chrono::days(3));
    RestartSdk();
    EXPECT_FALSE(MarketingSDK::IsFirstSession());
    // The number reads as two digits each for year, month, day, hour and minute: 27 03 04 10 00 is
    // 4 March 2027, 10:00. It is too large for a signed 32-bit integer.
    EXPECT_EQ(MarketingSDK::FirstSessionTime(), 2703041000);
    EXPECT_EQ(MarketingSDK::FirstSessionDateTime(), DateTime(2027, 3, 4, 10));
    EXPECT_EQ(TimeManager::FirstOpenUtcTimeUnixSeconds(), firstOpen);
}

TEST_F(Facade, TakesAnEarlierBuildsFirstSessionFromThePreferences) {
    // A flag of 1 means that the first session is already over. The time beside it is kept as text
    // and has to be parsed: 2401020304 is 2 January 2024, 03:04.
    Use<Preferences>().SetInt("MarketingSDK_AnalyticsFirstSessionFlag", 1);
    Use<Preferences>().SetString("MarketingSDK_FirstSessionTime", "2401020304");
    CreateSdk();
    EXPECT_FALSE(MarketingSDK::IsFirstSession());
    EXPECT_EQ(MarketingSDK::FirstSessionTime(), 2401020304);
}

TEST_F(Facade, StartsEachManagerAtItsMoment) {
    Use<Reachability>().Force(NetworkReach::None);
    CreateSdk();
    std::vector<int> startedByFrame;
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames();
        // The count is a running total. Four managers start in the first frame, eight more in the
        // second make 12, and the one in the fourth makes 13.
        startedByFrame.push_back(Logged("Started Marketing SDK initialization."));
    }
    // At once; one frame on, with those that wait for consent; attribution three frames on.
    EXPECT_THAT(startedByFrame, testing::ElementsAre(4, 12, 12, 13, 13));
    EXPECT_FALSE(MarketingSDK::SocialGroupManager()->IsInitialized());

    for (const auto reach : {NetworkReach::Carrier, NetworkReach::None, NetworkReach::LocalNetwork}) {
        Use<Reachability>().Force(reach);
        // A change in reach is given a little over a second to be noticed. Carrier and local
        // network both count as connected.
        RunSeconds(1.1);
        EXPECT_EQ(MarketingSDK::IsConnectedToInternet(), reach != NetworkReach::None);
    }
    // The last manager starts inside this call, with no frame in between, and brings the total
    // from 13 to 14.
    MarketingSDK::DataCollectionManager()->ConsentCheckFinished();
    EXPECT_TRUE(MarketingSDK::SocialGroupManager()->IsInitialized());
    EXPECT_EQ(Logged("Started Marketing SDK initialization."), 14);
}

TEST_F(Facade, AppliesItsRemoteValuesAndReportsAnExperimentOnlyWhenItChanges) {
    Publish(R"({"InterstitialCooldown": 45, "ExperimentID": "pears"})");
    CreateSdk();
    const auto finishLoading = [this] {
        // Loading may only be completed once the remote values have arrived. A failed ASSERT
        // leaves just this lambda, not the test.
        ASSERT_TRUE(RunUntil([] { return MarketingSDK::RemoteConfig()->IsRemoteFetched(); }));
        MarketingSDK::RemoteConfig()->SetLoadingCompleted();
    };
    finishLoading();
    EXPECT_EQ(MarketingSDK::Ads()->InterstitialCooldown(), 45);

    RestartSdk();
    finishLoading();
    // The count covers both starts, so it stays at 1 only if the restart with the same experiment
    // reported nothing new.
    EXPECT_EQ(Logged("'Experiment_pears'"), 1);

    Publish(R"({"ExperimentID": "plums"})");
    RestartSdk();
    finishLoading();
    EXPECT_EQ(Logged("'Experiment_plums'"), 1);
}

TEST_F(Facade, ReportsAdvertCountsOnlyAtMilestones) {
    CreateSdk();
    const auto reported = [this](Event<int>& event, std::string_view name) {
        std::vector<int> counts;
        for (const int count : {0, 5, 15, 55, 70, 150, 160, 200, 250, 550, 600, 1050, 1150, 2000}) {
            event.Raise(count);
            // The quotes are part of the search, so a count of 15 is not found inside a line about
            // 150.
            if (Logged(fmt::format("'{}_count_{}'", name, count)) > 0) counts.push_back(count);
        }
        return counts;
    };
    // Interstitial and rewarded adverts share their milestones, while banners have their own: 70
    // is reported only for videos, 550 only for banners. Counts such as 0, 55 and 160 are reported
    // for neither.
    const std::vector videos{5, 15, 70, 150, 200, 250, 600, 2000};
    EXPECT_EQ(reported(MarketingSDK::Ads()->OnInterstitialCountIncrease, "interstitial"), videos);
    EXPECT_EQ(reported(MarketingSDK::Ads()->OnRewardedCountIncrease, "rewarded"), videos);
    EXPECT_EQ(reported(MarketingSDK::Ads()->OnBannerCountIncrease, "banner"),
              (std::vector{15, 150, 250, 550, 1050, 2000}));
}

TEST_F(Facade, RelaysConsentAndWhatOnlyARealPlatformReports) {
    // The overrides can stay empty, because the test raises the events itself. What matters is
    // that a native ad platform is installed before the SDK starts; the ad manager gets none, and
    // its banner event is not reported.
    struct Billboards final : NativeAdPlatformBase {
        std::string PlatformID() const override { return "Billboards"; }
        void Initialize(bool) override {}
        void DataSharableChanged(bool) override {}
        void PlayFallbackIfNeeded() override {}
        void PlayDefaultClip() override {}
        float GetPlaybackFullness(const std::string&) const override { return 0; }
        void ResetTags(const std::vector<std::string>&, const std::string&) override {}
        void Resync(const std::string&) override {}
        void OnShutdown() override {}
    };
    InstallPlatform<NativeAdPlatformBase, Billboards>(ModuleType::NativeAd);
    CreateSdk();
    MarketingSDK::NativeAds()->OnChannelImpressionEarned.Raise("fence");
    EXPECT_EQ(Logged("native ad impression earned event"), 1);
    MarketingSDK::Ads()->OnBannerLoaded.Raise("Dummy", "unit");
    EXPECT_EQ(Logged("banner ad loaded event"), 0);

    // The refusal goes first: the count is a running total, so it has to be 0 then and 1 after the
    // acceptance.
    for (const bool accepted : {false, true}) {
        MarketingSDK::DataCollectionManager()->OnConsentPanelClosed.Raise(accepted);
        EXPECT_EQ(Logged("'UserAcceptedConsent'"), accepted ? 1 : 0);
    }
}

TEST_F(Facade, KeepsAdvertsOffWhileAnyProviderGrantsPremium) {
    using enum PremiumProviderType;
    CreateSdk();
    EXPECT_FALSE(QorvPremium::IsPremium());
    QorvPremium::EnablePremium(IAP);
    QorvPremium::EnablePremium(Subscription);
    // Grants are held per provider. Withdrawing one leaves the other in force, so adverts stay
    // off.
    QorvPremium::DisablePremium(IAP);
    EXPECT_FALSE(MarketingSDK::Ads()->BannerEnabled());
    EXPECT_FALSE(MarketingSDK::Ads()->InterstitialEnabled());

    // With the keys cleared, premium after the restart can only come from saved data.
    QorvPremiumSave::StoreKeys.clear();
    RestartSdk();
    EXPECT_TRUE(QorvPremium::IsPremium());

    // Losing the last grant turns the banner on again, even though it was also disabled by hand
    // just before.
    MarketingSDK::Ads()->DisableBanner();
    QorvPremium::DisablePremium(Subscription);
    EXPECT_TRUE(MarketingSDK::Ads()->BannerEnabled());
}

TEST_F(Facade, RecordsLeavingOnlyOnceLoadingHasCompleted) {
    // Tokyo is nine hours ahead of UTC, so mixing local time with UTC would put the result out by
    // 32400 seconds. tzset makes the C library read the new zone.
    setenv("TZ", "Asia/Tokyo", 1);
    tzset();
    CreateSdk();
    RunFrames();
    const auto secondsAway = [this] {
        // Pausing marks the moment of leaving, and the clock moves only while the engine is
        // paused. Before loading has completed the absence is not recorded and the result is 0;
        // afterwards it is 90.
        engine.SetPaused(true);
        clock->Advance(std::chrono::seconds(90));
        engine.SetPaused(false);
        return TimeManager::GetOfflinePassedSeconds();
    };
    EXPECT_EQ(secondsAway(), 0);
    MarketingSDK::RemoteConfig()->SetLoadingCompleted();
    EXPECT_EQ(secondsAway(), 90);
    // A date almost seven thousand years away is far more seconds than an int holds, which ends at
    // about 68 years. Callers get the smallest int in that case.
    EXPECT_EQ(TimeManager::GetSecondsFromCurrentTimeToGivenTime(DateTime(9000, 1, 1)), std::numeric_limits<int>::min());
}

TEST_F(Facade, KeepsAppGroupValuesInThePreferences) {
    AppGroupManager group;
    group.SetValue("a", "1");
    group.SetValue("b", "2");
    group.SetValue("a", "3");
    // Setting a twice adds its key once, and the list starts with an empty entry that readers of
    // the keys have to expect.
    EXPECT_THAT(group.GetKeys(), testing::ElementsAre("", "a", "b"));
    EXPECT_EQ(group.GetValue("a"), "3");

    // A key written past the group is not one of its own: the group does not return it, and
    // RemoveAll leaves it in place.
    Use<Preferences>().SetString("foreign", "x");
    group.Remove("a");
    EXPECT_EQ(group.GetValue("a"), std::nullopt);
    EXPECT_EQ(group.GetValue("foreign"), std::nullopt);
    group.RemoveAll();
    EXPECT_FALSE(Use<Preferences>().HasKey("b"));
    EXPECT_TRUE(Use<Preferences>().HasKey("foreign"));
}

}  // namespace
}  // namespace od::sdk
