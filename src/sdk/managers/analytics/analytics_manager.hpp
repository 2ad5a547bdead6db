/*
 * Declares the single entry point through which the program reports analytics. Each installed
 * platform is kept in an entry beside a cacher of its own, so one slow service does not hold back
 * the others. A logging method describes its message in a small call record, which also says who
 * receives it, and the private fan-out template takes that record with the platform method and its
 * arguments. Level and A/B test updates take another path: they are only raised as events for
 * whoever listens.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/core/manager_base.hpp"
#include "sdk/managers/analytics/analytics_cacher.hpp"
#include "sdk/managers/analytics/analytics_platform_base.hpp"

namespace od::sdk {

/// Sends every call to all the installed analytics platforms. One that is not ready yet gets its events later, in
/// order.
class AnalyticsManager final : public ManagerBase {
public:
    using Text = const std::string&;

    AnalyticsManager();

    void Initialize(bool dataSharable, bool isFirstSession, DateTime firstSessionTime) override;
    void OnPauseChanged(bool paused) override;

    // Valid indexes for the two lookups below run from 0 to this count minus one. The cast gives
    // the same signed type as their parameter.
    int PlatformCount() const { return static_cast<int>(_platforms.size()); }
    /// Nothing, and false, outside the list.
    std::optional<std::string> GetPlatformID(int index) const;
    // False alone does not prove that the platform exists, because a bad index gives it too;
    // compare the index with `PlatformCount` where the difference matters.
    bool GetPlatformInitializeStatus(int index) const;
    /// Null when it is not installed.
    AnalyticsPlatformBase* GetAnalyticsPlatform(AnalyticPlatform id) const;
    /// Each platform's name and its own id for the player.
    std::vector<std::pair<std::string, std::string>> GetUserIdsEachPlatform() const;

    void SetUserId(Text userId);
    /// A platform that is not ready never hears of it.
    void SetUserProperty(Text name, Text value);
    // Raises the event and does nothing else: no platform is called from here, and the manager
    // keeps no copy of the level.
    void UpdateLevel(int level) const { OnLevelUpdated.Raise(level); }
    void UpdateABTestData(Text testName, Text variantName) const { OnABTestDataUpdated.Raise(testName, variantName); }

    void LogGenericEvent(Text key);
    void LogGenericEventWithValue(Text key, float value, const AnalyticsParameters& parameters = {});
    void LogGenericEventWithParams(Text key, const AnalyticsParameters& parameters);
    // The same for one platform only.
    void LogGenericEvent(Text key, AnalyticPlatform id);
    // Unlike the overload for all platforms, this one has no default for the parameters, so an
    // empty list must be passed explicitly.
    void LogGenericEventWithValue(Text key, float value, AnalyticPlatform id, const AnalyticsParameters& parameters);
    void LogGenericEventWithParams(Text key, AnalyticPlatform id, const AnalyticsParameters& parameters);

    void LogLevelEvent(const AnalyticsLevel& level);

    // In the advert events the platform id is a text that names the advert platform. It is not an
    // `AnalyticPlatform` and does not choose who receives the event.
    void LogBannerAdLoadRequestedEvent(Text adPlatformID, Text adUnitID);
    void LogBannerAdLoadedEvent(Text adPlatformID, Text adUnitID);
    void LogBannerAdShownEvent(Text adPlatformID, Text adUnitID);
    void LogBannerAdClickedEvent(Text adPlatformID, Text adUnitID);
    void LogBannerAdImpressionEvent(Text adPlatformID, Text adUnitID, Text gameScreen, const AdInfo& adInfo);

    void LogInterstitialAdLoadRequestedEvent(Text adPlatformID, Text adUnitID);
    void LogInterstitialAdLoadedEvent(Text adPlatformID, Text adUnitID);
    void LogInterstitialAdShownEvent(Text adPlatformID, Text adUnitID);
    void LogInterstitialAdShowFailedEvent(Text adPlatformID, Text adUnitID, Text origin, Text gameScreen,
                                          AdFailReason reason);
    void LogInterstitialAdClickedEvent(Text adPlatformID, Text adUnitID);
    void LogInterstitialMissedOpportunityEvent(Text adPlatformID, Text adUnitID);
    void LogInterstitialAdImpressionEvent(Text adPlatformID, Text adUnitID, Text origin, Text gameScreen,
                                          const AdInfo& adInfo);
    void LogInterstitialAdImpressionSuccessEvent(Text origin, Text gameScreen, const AdInfo& adInfo);

    void LogRewardedAdLoadRequestedEvent(Text adPlatformID, Text adUnitID);
    void LogRewardedAdLoadedEvent(Text adPlatformID, Text adUnitID);
    void LogRewardedAdShownEvent(Text adPlatformID, Text adUnitID, Text origin);
    void LogRewardedAdShowFailedEvent(Text adPlatformID, Text adUnitID, Text origin, Text gameScreen,
                                      AdFailReason reason);
    void LogRewardedAdRewardEarnedEvent(Text adPlatformID, Text adUnitID, Text origin);
    void LogRewardedMissedOpportunityEvent(Text adPlatformID, Text adUnitID, Text origin);
    void LogRewardedAdImpressionEvent(Text adPlatformID, Text adUnitID, Text origin, Text gameScreen,
                                      const AdInfo& adInfo);
    void LogRewardedAdImpressionSuccessEvent(Text origin, Text gameScreen, const AdInfo& adInfo);

    void LogNativeAdImpressionEarned(Text platformId, Text channelName);
    void LogNativeAdPlaybackStarted(Text platformId, Text channelName);
    void LogNativeAdReady(Text platformId);
    void LogNativeAdFailed(Text platformId, Text message);

    void LogPurchaseEvent(const AnalyticsPurchase& purchase);

    void LogAudioAdMissedOpportunityEvent(Text origin, Text gameScreen, AdType adType, Text network, Text placementId,
                                          Text reason);
    void LogAudioAdCompletedSuccess(Text origin, Text gameScreen, AdType adType, Text network, Text placementId,
                                    const AudioAdInfo& adInfo);
    void LogAudioAdCompletedFail(Text origin, Text gameScreen, AdType adType, Text network, Text placementId,
                                 AudioAdPlaybackResult result, const AudioAdInfo& adInfo);

    Event<int> OnLevelUpdated;
    /// The test's name and the variant's.
    Event<std::string, std::string> OnABTestDataUpdated;

private:
    using Platform = AnalyticsPlatformBase;

    // An entry can be moved but not copied, because it is the sole owner of its platform. The
    // platform is held by pointer since its class is abstract.
    struct Entry {
        std::unique_ptr<Platform> platform;
        AnalyticsCacher cacher;
    };
    /// What is being sent, and to whom: to all, unless `only` names one.
    struct Call {
        // `__builtin_FUNCTION()` as a default argument is evaluated where the constructor is
        // called, so a call built inside `LogLevelEvent` gets "LogLevelEvent" as its method name.
        // Building it in a shared helper would record the helper's name instead. The constructor
        // is not explicit, so a `std::string` can be passed directly where a call is expected.
        Call(std::string line, std::optional<AnalyticPlatform> id = {}, std::string_view caller = __builtin_FUNCTION())
            : logLine(std::move(line)), only(id), methodName(caller) {}

        std::string logLine;
        std::optional<AnalyticPlatform> only;
        // A view that owns nothing. The default caller name lives as long as the program; a name
        // passed by hand must outlive the call.
        std::string_view methodName;
    };

    // Private here, yet still reachable through the base class, since access is checked against
    // the type through which a virtual method is called.
    void OnDataSharableChanged(bool dataSharable) override;
    // Const covers the manager only: the entry arrives by non-const reference, so its platform and
    // cacher can still be changed.
    void OnPlatformReady(Entry& entry) const;
    // The arguments are const references because the same values may go to several platforms, so
    // none may be moved into the first. As a template, its body must be visible wherever it is
    // instantiated.
    template <class Method, class... Arguments>
    void FanOut(const Call& call, Method method, const Arguments&... arguments);

    /// Never changes after creation.
    std::vector<Entry> _platforms;
    bool _isFirstSession = false;
};

}  // namespace od::sdk
