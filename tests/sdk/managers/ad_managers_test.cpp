/*
 * Tests the managers for mediated, audio and native adverts from the request to what is reported
 * about it. Faults and impressions are injected into a local mediation service, and its reports go
 * to a loopback web server, so retries, counters and query parameters can be checked. The audio
 * and native tests raise platform events by hand and read the lines that a recording analytics
 * platform collected. Services, settings and platforms must be in place before the SDK is created,
 * and waiting is mostly done by running simulated seconds.
 */
#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "engine/render/display.hpp"
#include "sdk/adapters/dummy/dummy_audio_ad_platform.hpp"
#include "sdk/core/identity/security_utils.hpp"
#include "sdk/core/identity/user_utils.hpp"
#include "sdk/managers/ads/ad_manager.hpp"
#include "sdk/managers/ads/ad_manager_save.hpp"
#include "sdk/managers/analytics/analytics_platform_base.hpp"
#include "sdk/managers/audio_ads/audio_ad_manager.hpp"
#include "sdk/managers/native_ads/native_ad_manager.hpp"
#include "services/ad_mediation/local_ad_mediation.hpp"
#include "services/device/linux_device.hpp"
#include "support/loopback_server.hpp"
#include "support/sdk_test.hpp"

namespace od::test {
namespace {

using namespace sdk;
using testing::ElementsAre;
using testing::IsSupersetOf;

class Mediation : public SdkTest {
protected:
    // The members are built before this body runs, so the server already has its address and the
    // mediation service is installed. Creating the SDK is left to the tests, which can then set
    // faults or server answers first.
    Mediation() {
        engine.Install<services::AdQuality, services::LocalAdQuality>();
        Settings& settings = Settings::Get();
        settings.modules.push_back({true, ModuleType::Ad, {"com.qorvane.marketingsdk.ironsource"}});
        settings.SDKConfigs.Set("IronSourceAndroidAppId", "local");
        settings.Endpoints.Set("AdImpressionURL", server.Url());
    }
    void Begin() {
        CreateSdk();
        RunFrames(5);
    }
    static AdManager& Ads() { return *MarketingSDK::Ads(); }
    // The auction id contains & and =, which would split the query string if they were sent
    // unescaped.
    void Impression(std::string unit) {
        service.OnImpressionDataReady.Raise(services::ImpressionData{
            .auctionId = "a&b=1", .adUnit = std::move(unit), .adNetwork = "Pear Ads", .revenue = 0.0125});
    }

    LoopbackServer server;
    services::LocalAdMediation& service = engine.Install<services::AdMediation, services::LocalAdMediation>();
};

TEST_F(Mediation, FailedLoadsBackOffToAMinuteAndASuccessStartsOver) {
    service.faults.noFill = true;
    CreateSdk();
    std::vector<int> waits;
    double last = 0;
    // Stores the rounded time since the previous request: exchange hands back the old moment while
    // it puts the present one in its place.
    scope.Listen(Ads().OnInterstitialLoadRequested,
                 [&] { waits.push_back(RoundToInt(Time::Elapsed() - std::exchange(last, Time::Elapsed()))); });
    // The first seven requests come at about 0, 2, 6, 14, 30, 62 and 126 seconds, all within these
    // 150. The eighth is due at 190, when loads succeed again, and falls into the next 50 seconds.
    RunSeconds(150);
    service.faults.noFill = false;
    RunSeconds(50);
    EXPECT_THAT(waits, ElementsAre(0, 2, 4, 8, 16, 32, 64, 64));
    EXPECT_TRUE(Ads().IsRewardedAvailable());

    service.faults.noFill = true;
    // After the success this new failure is retried after 2 seconds, not after another 64.
    Ads().LoadInterstitial();
    RunSeconds(3);
    EXPECT_EQ(waits.back(), 2);
}

TEST_F(Mediation, AnAnswerGivenWhileTheServiceStartsStillReachesIt) {
    CreateSdk();
    // Stops in the short span in which the service has begun to start but is not ready, as the
    // next assertion confirms. An answer given now has to be kept until the service can take it.
    ASSERT_TRUE(RunUntil([this] { return Logged("ad mediation initializing") > 0; }));
    ASSERT_FALSE(Ads().IsInitialized());
    Ads().DataSharableChanged(false);
    RunFrames(2);

    EXPECT_THAT(dataDir.Read("services/ad_mediation.jsonl"),
                testing::EndsWith("{\"call\":\"SetConsent\",\"consent\":false}\n"));
}

TEST_F(Mediation, FullScreenImpressionsAreReportedWithATokenThatIsNeverLogged) {
    server.Answer("/", {});
    Begin();
    // The banner is counted but not sent, the offerwall is an unknown unit that only logs errors,
    // and the rewarded video is both counted and sent. That leaves one request for the server.
    for (const char* unit : {"BANNER", "offerwall", "RewardedVideo"}) Impression(unit);
    ASSERT_TRUE(RunUntilReally([this] { return Logged("successfully sent") > 0; }));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string token = SecurityUtils::GenerateToken("a&b=1");
    EXPECT_EQ(requests[0].query.size(), 20u);
    // Six of the twenty parameters are compared by value. The auction id arriving as a&b=1 shows
    // that it was escaped on the way.
    EXPECT_THAT(requests[0].query, IsSupersetOf(std::map<std::string, std::string>{{"token", token},
                                                                                   {"auction_id", "a&b=1"},
                                                                                   {"ad_unit", "RewardedVideo"},
                                                                                   {"ad_network", "Pear Ads"},
                                                                                   {"revenue", "0.0125"},
                                                                                   {"user_id", UserUtils::UserId()}}));
    // Neither the token nor the key it depends on may stand in the log, although the request
    // itself carries the token.
    EXPECT_EQ(Logged(token) + Logged(Settings::Get().Secrets["SecurityKey"]), 0);
    EXPECT_EQ(log.TakeErrors("AdUnit type : offerwall"), 2);
    EXPECT_EQ(AdManagerSave::BannerCount, 1);
    EXPECT_EQ(AdManagerSave::RewardedCount, 1);
    EXPECT_EQ(AdManagerSave::InterstitialCount, 0);
}

TEST_F(Mediation, ARefusedReportIsTriedThreeTimesAMinuteApart) {
    server.Answer("/", {.status = 500});
    Begin();
    Impression("interstitial");
    for (int attempt = 1; attempt <= 3; ++attempt) {
        // Taking the error out of the log makes each round wait for a new failure and not find the
        // previous one again.
        ASSERT_TRUE(RunUntilReally([this] { return log.TakeErrors("Error type: ProtocolError") > 0; }));
        // At 59.9 seconds after a failure the number of requests must not have grown yet; the next
        // one is sent shortly afterwards, within the following round's wait.
        RunSeconds(59.9);
        EXPECT_EQ(Logged("Sent GET request"), attempt);
    }
    // Another 70 seconds go well past a further minute, so a fourth attempt would be seen.
    RunSeconds(70);
    EXPECT_EQ(Logged("Sent GET request"), 3);
    EXPECT_EQ(Logged(SecurityUtils::GenerateToken("a&b=1")), 0);
}

TEST_F(Mediation, RepeatedTapsOnAnEmptyOfferCountAsOneMissedOpportunity) {
    service.faults.noFill = true;
    Begin();
    Ads().ShowRewarded({});
    RunSeconds(3);
    Ads().ShowRewarded({});
    EXPECT_FALSE(MarketingSDK::Instance()->CanTrackRewardedMissedOpportunity());
    // By now 5.1 seconds have passed since the first tap but only 2.1 since the second. Tracking
    // being allowed again shows that the second tap did not extend the pause.
    RunSeconds(2.1);
    EXPECT_TRUE(MarketingSDK::Instance()->CanTrackRewardedMissedOpportunity());
}

TEST_F(Mediation, TheBannersHeightFollowsTheScreen) {
    struct Phone : services::LinuxDevice {
        const services::DeviceFacts& Facts() const override { return facts; }
        // Starts as a copy of the real device's facts, so a test changes just the platform and the
        // density.
        services::DeviceFacts facts = LinuxDevice::Facts();
    };
    auto& facts = engine.Install<services::Device, Phone>().facts;
    Begin();
    const auto height = [&](const char* platform, Vec2 pixels, float dpi) {
        facts.platform = platform;
        facts.dpi = dpi;
        Use<Display>().SetPixelSize(pixels);
        return Ads().GetBannerHeight();
    };
    // One density-independent unit is dpi / 160 pixels. At 480 dpi that is 3, and 150 pixels are
    // 50 units; at 320 dpi it is 2, so the wide Android screen gets 90 units and the Linux one 50.
    EXPECT_EQ(height("android", {1080, 1920}, 480), 150);
    EXPECT_EQ(height("android", {1600, 2560}, 320), 180);
    EXPECT_EQ(height("linux", {1600, 2560}, 320), 100);
}

/// What the audio and native adverts tell analytics, one line each.
struct AdvertLog : AnalyticsPlatformBase, Singleton<AdvertLog> {
    AnalyticPlatform PlatformID() const override { return AnalyticPlatform::Firebase; }
    void Initialize(bool) override { InitializeFinished(); }
    // The origin is the name passed with the request and may be empty, in which case the line
    // begins with a blank.
    void LogAudioAdMissedOpportunityEvent(Text origin, Text, AdType type, Text, Text placement, Text reason) override {
        lines.push_back(fmt::format("{} {} {} missed: {}", origin, EnumName(type), placement, reason));
    }
    void LogAudioAdCompletedSuccess(Text origin, Text, AdType type, Text, Text placement, const AudioAdInfo&) override {
        lines.push_back(fmt::format("{} {} {} played", origin, EnumName(type), placement));
    }
    // The playback result is left out of the line, so a test can tell a failure from a success but
    // not its kind.
    void LogAudioAdCompletedFail(Text origin, Text, AdType type, Text, Text placement, AudioAdPlaybackResult,
                                 const AudioAdInfo&) override {
        lines.push_back(fmt::format("{} {} {} failed", origin, EnumName(type), placement));
    }
    void LogNativeAdReady(Text id) override { lines.push_back(id + " ready"); }
    void LogNativeAdPlaybackStarted(Text id, Text channel) override { lines.push_back(id + " plays " + channel); }
    void LogNativeAdImpressionEarned(Text id, Text channel) override { lines.push_back(id + " earns " + channel); }
    void LogNativeAdFailed(Text id, Text message) override { lines.push_back(id + " fails " + message); }

    std::vector<std::string> lines;
};

/// Has no rewarded advert, and says so before its request returns.
struct Radio : DummyAudioAdPlatform, Singleton<Radio> {
    // Raising the event inside the request checks that the manager has stored the callback before
    // it calls the platform.
    void RequestAndPlayRewardedAd(AudioAdBannerSize) override {
        OnAdRequestCompleted.Raise(AudioAdRequestResult::NoAdAvailable, {});
    }
};

TEST_F(SdkTest, AnAudioAdvertCallsBackOnceHoweverItEnds) {
    InstallPlatform<AudioAdPlatformBase, Radio>(ModuleType::AudioAd);
    InstallPlatform<AnalyticsPlatformBase, AdvertLog>(ModuleType::Analytic);
    CreateSdk();
    AudioAdManager& audio = *MarketingSDK::AudioAds();
    std::vector<bool> answers;
    const auto answer = [&](bool success) { answers.push_back(success); };

    audio.RequestAndPlayRewardedAd(AudioAdBannerSize::Medium, answer, "wheel_spin");
    EXPECT_THAT(answers, ElementsAre(false));
    // A late playback event for the advert that was already answered must not call back a second
    // time. It still reaches analytics, as the wheel_spin line with failed shows.
    Radio::Instance()->OnAdPlaybackCompleted.Raise(AudioAdPlaybackResult::Failed);
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre(false));

    // The pause keeps the next request clear of the cooldown; the one made straight after an
    // advert has played is refused.
    RunSeconds(31);
    audio.RequestAndPlaySkippableAd(AudioAdBannerSize::None, answer, "reset_level");
    Radio::Instance()->OnAdRequestCompleted.Raise(AudioAdRequestResult::Finished, {});
    // Skipping a skippable advert counts as success: the callback gets true and analytics records
    // it as played.
    Radio::Instance()->OnAdPlaybackCompleted.Raise(AudioAdPlaybackResult::Skipped);
    audio.RequestAndPlaySkippableAd(AudioAdBannerSize::None, answer);
    EXPECT_THAT(answers, ElementsAre(true, false)) << "the second falls into the cooldown";
    RunFrames(3);
    EXPECT_THAT(AdvertLog::Instance()->lines,
                ElementsAre("wheel_spin Rewarded Medium missed: no_ad_available", "wheel_spin Rewarded Medium failed",
                            "reset_level Interstitial None played", " Interstitial None missed: cooldown"));
}

/// Not derived from the do-nothing platform, whose events the facade ignores.
struct Billboard : NativeAdPlatformBase, Singleton<Billboard> {
    using NativeAdPlatformBase::Fail;
    std::string PlatformID() const override { return "Billboard"; }
    // Readiness is announced from within initialization, the earliest moment at which an event can
    // be missed by analytics.
    void Initialize(bool) override { Ready(); }
    void DataSharableChanged(bool) override {}
    void PlayFallbackIfNeeded() override {}
    // Playback is reported before the call returns, under the channel name that the analytics line
    // repeats.
    void PlayDefaultClip() override { OnChannelPlaybackStarted.Raise("fence"); }
    float GetPlaybackFullness(const std::string&) const override { return 0; }
    void ResetTags(const std::vector<std::string>&, const std::string&) override {}
    void Resync(const std::string&) override {}
    void OnShutdown() override {}
};

TEST_F(SdkTest, WhatANativeAdvertDoesReachesAnalyticsFromItsFirstMoment) {
    InstallPlatform<NativeAdPlatformBase, Billboard>(ModuleType::NativeAd);
    InstallPlatform<AnalyticsPlatformBase, AdvertLog>(ModuleType::Analytic);
    CreateSdk();
    NativeAdManager& native = *MarketingSDK::NativeAds();
    // The platform is a real one from the start, but it is initialized only in the frames that
    // follow.
    EXPECT_FALSE(native.IsDummy() || native.IsInitialized());
    RunFrames(3);
    EXPECT_TRUE(native.IsInitialized());

    native.PlayDefaultClip();
    Billboard::Instance()->OnChannelImpressionEarned.Raise("fence");
    // A failure reported after a good start takes the initialized state back and passes its
    // message on to analytics.
    Billboard::Instance()->Fail("offline");
    EXPECT_FALSE(native.IsInitialized());
    EXPECT_THAT(AdvertLog::Instance()->lines, ElementsAre("Billboard ready", "Billboard plays fence",
                                                          "Billboard earns fence", "Billboard fails offline"));
}

}  // namespace
}  // namespace od::test
