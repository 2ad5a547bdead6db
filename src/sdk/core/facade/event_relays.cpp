/*
 * Listens to the ad, native ad, consent and help desk managers and turns their events into
 * analytics events, app tracking calls or log lines. Each source has its own Relay overload, and
 * its events are handled here only after that overload has been called. The handlers use the
 * analytics and tracking managers by reference, so both must live as long as the subscriptions.
 * Running counts are thinned out to milestones, and missed rewarded ads by a minimum time gap,
 * whose last time is the one piece of state the handlers change here.
 */
#include "sdk/core/facade/event_relays.hpp"

#include <fmt/core.h>

#include "engine/scene/time.hpp"
#include "sdk/core/help_desk/help_desk_manager.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/managers/ads/ad_manager.hpp"
#include "sdk/managers/analytics/analytics_manager.hpp"
#include "sdk/managers/app_tracking/app_tracking_manager.hpp"
#include "sdk/managers/app_tracking/app_tracking_manager_save.hpp"
#include "sdk/managers/consent/data_collection_manager.hpp"
#include "sdk/managers/native_ads/native_ad_manager.hpp"

namespace od::sdk {
namespace {

constexpr double kMissedOpportunitySpacingSeconds = 5;

using Id = const std::string&;

// Interstitial and rewarded counts share this check. The log line appears only for a milestone, so
// ordinary counts leave no trace.
bool CanSendVideoCount(int count) {
    const bool milestone = IsVideoCountMilestone(count);
    if (milestone) SDKLog::Info(fmt::format("CanSendVideoCount: {}", count));
    return milestone;
}

bool CanSendBannerCount(int count) {
    const bool milestone = IsBannerCountMilestone(count);
    if (milestone) SDKLog::Info(fmt::format("CanSendBannerCount: {}", count));
    return milestone;
}

}  // namespace

// The steps widen as the count grows: 5, 10 and so on to 50, then 70, 90, 110, 130 and 150, then
// 200, 250 and so on to 500, then 600, 700 and onward.
bool IsVideoCountMilestone(int count) {
    // The test for a positive count is needed because 0 and negative multiples of 5 also leave no
    // remainder.
    if (count <= 50) return count > 0 && count % 5 == 0;
    // Counting starts from 50, not from 0: 70 passes because 20 % 20 is 0, while 60 leaves 10 and
    // fails.
    if (count <= 150) return (count - 50) % 20 == 0;
    return count % (count <= 500 ? 50 : 100) == 0;
}

// Passes 15, 30 and so on to 150, then 250, 350 and so on to 1050, and after that only whole
// thousands, so the next one after 1050 is 2000.
bool IsBannerCountMilestone(int count) {
    if (count <= 150) return count > 0 && count % 15 == 0;
    if (count <= 1050) return (count - 150) % 100 == 0;
    return count % 1000 == 0;
}

EventRelays::EventRelays(AnalyticsManager& analytics, AppTrackingManager& appTracking)
    : _analytics(analytics), _appTracking(appTracking) {
    // This subscription is made at construction, so conversion values are reported without any
    // Relay call.
    Listen(appTracking.OnConversionValueUpdated, [this] { ReportConversionValue(); });
}

bool EventRelays::CanTrackRewardedMissedOpportunity() const {
    // The gap is inclusive: after a report at 12.0 seconds, a miss at 16.9 is held back and one at
    // 17.0 goes through.
    return Time::Elapsed() - _lastRewardedMissedOpportunityTime >= kMissedOpportunitySpacingSeconds;
}

void EventRelays::Relay(AdManager& ads) {
    // The counts and the two impression success events are relayed before the dummy check, so they
    // are reported for a dummy ad manager too. The listeners for single banners, interstitials and
    // rewarded ads are added only for a real one.
    RelayCounts(ads);
    Listen(ads.OnInterstitialImpressionSuccess, [this](Id origin, Id screen, const AdInfo& info) {
        _analytics.LogInterstitialAdImpressionSuccessEvent(origin, screen, info);
    });
    Listen(ads.OnRewardedImpressionSuccess, [this](Id origin, Id screen, const AdInfo& info) {
        _analytics.LogRewardedAdImpressionSuccessEvent(origin, screen, info);
    });
    if (ads.IsDummy()) return;
    RelayBanners(ads);
    RelayInterstitials(ads);
    RelayRewarded(ads);
}

void EventRelays::RelayBanners(AdManager& ads) {
    Listen(ads.OnBannerLoadRequested,
           [this](Id platform, Id unit) { _analytics.LogBannerAdLoadRequestedEvent(platform, unit); });
    Listen(ads.OnBannerLoaded, [this](Id platform, Id unit) { _analytics.LogBannerAdLoadedEvent(platform, unit); });
    Listen(ads.OnBannerShowed, [this](Id platform, Id unit, Id) {
        _appTracking.TrackBannerImpressionEvent();
        _analytics.LogBannerAdShownEvent(platform, unit);
    });
    Listen(ads.OnBannerClicked,
           [this](Id platform, Id unit, Id) { _analytics.LogBannerAdClickedEvent(platform, unit); });
    // Revenue is tracked here and not when the banner is shown, because only this event carries
    // the AdInfo. Interstitial and rewarded ads follow the same split.
    Listen(ads.OnBannerImpression, [this](Id platform, Id unit, Id screen, const AdInfo& info) {
        _analytics.LogBannerAdImpressionEvent(platform, unit, screen, info);
        TrackRevenue(platform, info);
    });
}

void EventRelays::RelayInterstitials(AdManager& ads) {
    Listen(ads.OnInterstitialLoadRequested,
           [this](Id platform, Id unit) { _analytics.LogInterstitialAdLoadRequestedEvent(platform, unit); });
    Listen(ads.OnInterstitialLoaded,
           [this](Id platform, Id unit) { _analytics.LogInterstitialAdLoadedEvent(platform, unit); });
    Listen(ads.OnInterstitialShowed, [this](Id platform, Id unit, Id, Id) {
        _appTracking.TrackInterstitialImpressionEvent();
        _analytics.LogInterstitialAdShownEvent(platform, unit);
    });
    Listen(ads.OnInterstitialShowFailed, [this](Id platform, Id unit, Id origin, Id screen, AdFailReason reason) {
        // Only an ad that was not ready counts as a missed opportunity; the failure itself is
        // logged for every reason. Unlike rewarded ads, interstitials have no time gap, so each
        // such failure is counted.
        if (reason == AdFailReason::NotReady) {
            _appTracking.TrackInterstitialMissedOpportunityEvent();
            _analytics.LogInterstitialMissedOpportunityEvent(platform, unit);
        }
        _analytics.LogInterstitialAdShowFailedEvent(platform, unit, origin, screen, reason);
    });
    Listen(ads.OnInterstitialClicked, [this](Id platform, Id unit, Id, Id) {
        _appTracking.TrackInterstitialClickEvent();
        _analytics.LogInterstitialAdClickedEvent(platform, unit);
    });
    Listen(ads.OnInterstitialImpression, [this](Id platform, Id unit, Id origin, Id screen, const AdInfo& info) {
        _analytics.LogInterstitialAdImpressionEvent(platform, unit, origin, screen, info);
        TrackRevenue(platform, info);
    });
}

void EventRelays::RelayRewarded(AdManager& ads) {
    Listen(ads.OnRewardedLoadRequested,
           [this](Id platform, Id unit) { _analytics.LogRewardedAdLoadRequestedEvent(platform, unit); });
    Listen(ads.OnRewardedLoaded, [this](Id platform, Id unit) { _analytics.LogRewardedAdLoadedEvent(platform, unit); });
    Listen(ads.OnRewardedShowed, [this](Id platform, Id unit, Id origin, Id) {
        _appTracking.TrackRewardedImpressionEvent();
        _analytics.LogRewardedAdShownEvent(platform, unit, origin);
    });
    Listen(ads.OnRewardedShowFailed, [this](Id platform, Id unit, Id origin, Id screen, AdFailReason reason) {
        // Repeated tries within the gap count as one missed opportunity, but each still logs its
        // show failure below.
        if (reason == AdFailReason::NotReady && CanTrackRewardedMissedOpportunity()) {
            _appTracking.TrackRewardedMissedOpportunityEvent();
            _analytics.LogRewardedMissedOpportunityEvent(platform, unit, origin);
            // The time moves only when a miss is reported. Were it also moved for the ones held
            // back, a player who kept trying would push the next report ever further away.
            _lastRewardedMissedOpportunityTime = Time::Elapsed();
        }
        _analytics.LogRewardedAdShowFailedEvent(platform, unit, origin, screen, reason);
    });
    Listen(ads.OnRewardedRewardEarned, [this](Id platform, Id unit, Id origin, Id) {
        _analytics.LogRewardedAdRewardEarnedEvent(platform, unit, origin);
    });
    Listen(ads.OnRewardedImpression, [this](Id platform, Id unit, Id origin, Id screen, const AdInfo& info) {
        _analytics.LogRewardedAdImpressionEvent(platform, unit, origin, screen, info);
        TrackRevenue(platform, info);
    });
}

void EventRelays::RelayCounts(AdManager& ads) {
    Listen(ads.OnBannerCountIncrease, [this](int count) {
        if (!CanSendBannerCount(count)) return;
        _appTracking.TrackBannerCountEvent(count);
        // The count becomes part of the event's name, as in banner_count_30, so the milestones
        // also limit how many different names are sent.
        _analytics.LogGenericEvent(fmt::format("banner_count_{}", count));
    });
    Listen(ads.OnInterstitialCountIncrease, [this](int count) {
        if (!CanSendVideoCount(count)) return;
        _appTracking.TrackInterstitialCountEvent(count);
        _analytics.LogGenericEvent(fmt::format("interstitial_count_{}", count));
    });
    Listen(ads.OnRewardedCountIncrease, [this](int count) {
        if (!CanSendVideoCount(count)) return;
        _appTracking.TrackRewardedCountEvent(count);
        _analytics.LogGenericEvent(fmt::format("rewarded_count_{}", count));
    });
}

void EventRelays::Relay(NativeAdManager& nativeAds) {
    if (nativeAds.IsDummy()) return;
    Listen(nativeAds.OnChannelImpressionEarned,
           [this, &nativeAds](Id channel) { _analytics.LogNativeAdImpressionEarned(nativeAds.PlatformID(), channel); });
    Listen(nativeAds.OnChannelPlaybackStarted,
           [this, &nativeAds](Id channel) { _analytics.LogNativeAdPlaybackStarted(nativeAds.PlatformID(), channel); });
    Listen(nativeAds.OnReady, [this, &nativeAds] { _analytics.LogNativeAdReady(nativeAds.PlatformID()); });
    Listen(nativeAds.OnFailed, [this, &nativeAds](const std::string& message) {
        _analytics.LogNativeAdFailed(nativeAds.PlatformID(), message);
    });
}

void EventRelays::Relay(DataCollectionManager& consent) {
    Listen(consent.OnGDPRConsentPanelShown, [this](GDPRConsentRequirmentReason reason) {
        _analytics.LogGenericEventWithParams("ConsentPanelShown", {{"ConsentRequirmentReason", EnumName(reason)}});
    });
    Listen(consent.OnConsentPanelClosed, [this](bool accepted) {
        // Closing the panel without accepting sends no event.
        if (accepted) _analytics.LogGenericEvent("UserAcceptedConsent");
    });
    Listen(consent.OnATTDialogResult, [this](ATTStatus status) {
        _analytics.LogGenericEventWithParams("ATTDialogResult", {{"Status", EnumName(status)}});
    });
}

void EventRelays::Relay(HelpDeskManager& helpDesk) {
    // Help desk events are only written to the log, with nothing sent to analytics. The event's
    // data is left out of the line.
    Listen(helpDesk.OnHandleHelpshiftEvent, [](const std::string& name, const Data&) {
        SDKLog::Info(fmt::format("HelpDesk, handle {} event.", name), "HelpDeskManagerOnHandleHelpshiftEvent");
    });
    Listen(helpDesk.OnAuthenticationFailed, [](const std::string& reason) {
        SDKLog::Error(fmt::format("HelpDesk, Authentication filed {}.", reason),
                      "HelpDeskManagerOnAuthenticationFailed");
    });
}

void EventRelays::TrackRevenue(const std::string& platform, const AdInfo& info) const {
    // The values are matched by position, so their order must follow the fields of the record that
    // TrackAdRevenueEvent takes. The ad type is passed as its name.
    _appTracking.TrackAdRevenueEvent(
        {platform, info.Revenue, info.NetworkName, info.AdUnitID, info.Placement, EnumName(info.AdType)});
}

// Sends the value together with the three shown-ad counts as they stand in the save at this
// moment. User properties are sent as text, hence the conversions.
void EventRelays::ReportConversionValue() const {
    using Save = AppTrackingManagerSave;
    const int value = _appTracking.ConversionValueInt();
    SDKLog::Info(
        fmt::format("Sending conversion value params as user property to analytics with the value : {}", value),
        "AppTrackingManager_OnConversionValueUpdated");
    _analytics.SetUserProperty("ConversionValue", std::to_string(value));
    _analytics.SetUserProperty("ConversionBannerCount", std::to_string(Save::ShownBannerCount));
    _analytics.SetUserProperty("ConversionInterstitialCount", std::to_string(Save::ShownInterstitialCount));
    _analytics.SetUserProperty("ConversionRewardedCount", std::to_string(Save::ShownRewardedCount));
}

}  // namespace od::sdk
