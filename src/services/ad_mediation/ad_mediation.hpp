#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum_names.hpp"
#include "engine/scene/event.hpp"

namespace od::services {

OD_ENUM(BannerEdge, Top, Bottom);

struct AdError {
    int code = 0;
    std::string description;
};

/// What one impression earned, and through whom. Revenues are US dollars.
struct ImpressionData {
    std::string auctionId = {};
    std::string adUnit = {};
    std::string country = {};
    std::string ab = {};
    std::string segmentName = {};
    std::string placement = {};
    std::string adNetwork = {};
    std::string instanceName = {};
    std::string instanceId = {};
    double revenue = 0;
    std::string precision = {};
    double lifetimeRevenue = 0;
    std::string encryptedCPM = {};
    int conversionValue = 0;
    /// All of the above as JSON.
    std::string allData = {};
};

/// Finds adverts among several networks and shows them over the game. A load ends in a ready or a failed event, and a
/// show in a closed or a failed one. Every event comes on the main thread, in a later frame.
class AdMediation {
public:
    // The advert units.
    static constexpr const char* kBanner = "banner";
    static constexpr const char* kInterstitial = "interstitial";
    static constexpr const char* kRewardedVideo = "rewardedvideo";

    struct Options {
        /// Game time stands still under a full-screen advert.
        bool pauseGame = false;
        /// Otherwise the service keeps a rewarded video loaded by itself.
        bool manualRewardedLoading = false;
        bool trackNetworkState = false;
    };

    virtual ~AdMediation() = default;

    /// Before `Initialize`.
    virtual void Configure(const Options& options) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void Initialize(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetSegment(const std::map<std::string, std::string>& customValues) = 0;
    virtual void SetPaused(bool paused) = 0;

    // For developers.
    virtual void ValidateIntegration() = 0;
    virtual void LaunchTestSuite() = 0;
    virtual void SetAdaptersDebug(bool on) = 0;

    /// One of the standard size. It shows once it is both loaded and displayed.
    virtual void LoadBanner(BannerEdge edge) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo() = 0;

    Event<> OnInitializationCompleted;
    Event<std::optional<ImpressionData>> OnImpressionDataReady;

    Event<> OnBannerLoaded, OnBannerClicked, OnBannerScreenPresented, OnBannerScreenDismissed, OnBannerLeftApplication;
    Event<AdError> OnBannerLoadFailed;

    Event<> OnInterstitialReady, OnInterstitialOpened, OnInterstitialShowSucceeded, OnInterstitialClicked,
        OnInterstitialClosed;
    Event<AdError> OnInterstitialLoadFailed, OnInterstitialShowFailed;

    /// With the auction's id. Some networks report the reward only after the close.
    Event<std::string> OnRewardedReady, OnRewardedOpened, OnRewardedEarned, OnRewardedClicked, OnRewardedClosed;
    Event<AdError> OnRewardedLoadFailed;
    Event<AdError, std::string> OnRewardedShowFailed;
};

}  // namespace od::services
