#pragma once

#include <optional>
#include <string>

#include "services/ad_mediation/ad_mediation.hpp"
#include "services/ad_mediation/ad_quality.hpp"
#include "services/local_service.hpp"

namespace od::services {

/// Serves placeholder adverts, with or without a network, and records what it is told and each impression in
/// `ad_mediation.jsonl`. It draws nothing: a view follows `OnPlaceholdersChanged` and passes the player's taps back.
class LocalAdMediation : public AdMediation, public LocalService {
public:
    /// Real seconds that a rewarded video must be watched.
    static constexpr double kVideoSeconds = 5;

    /// The ways of real networks, to switch on at any time.
    struct Faults {
        bool noFill = false;
        bool failToShow = false;
        bool rewardAfterClosing = false;
    };
    enum class FullScreen { None, Interstitial, RewardedVideo };

    void Configure(const Options& options) override { _options = options; }
    void SetMetaData(const std::string& key, const std::string& value) override;
    void Initialize(const std::string& appKey, const std::vector<std::string>& adUnits) override;
    void SetConsent(bool consent) override;
    void SetUserId(const std::string& userId) override;
    void SetSegment(const std::map<std::string, std::string>& customValues) override;
    void SetPaused(bool /*paused*/) override {}
    void ValidateIntegration() override {}
    void LaunchTestSuite() override {}
    void SetAdaptersDebug(bool /*on*/) override {}

    void LoadBanner(BannerEdge edge) override;
    void DisplayBanner() override { SetBannerDisplayed(true); }
    void HideBanner() override { SetBannerDisplayed(false); }
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return _isInterstitialReady; }
    void ShowInterstitial() override;
    void LoadRewardedVideo() override;
    void ShowRewardedVideo() override;

    /// Nothing while no banner shows.
    std::optional<BannerEdge> ShownBanner() const { return _isBannerDisplayed ? _loadedBanner : std::nullopt; }
    FullScreen ShownFullScreen() const { return _fullScreen; }
    double VideoSecondsLeft() const { return _videoSecondsLeft; }
    void ClickBanner();
    void ClickFullScreen();
    void CloseFullScreen();

    Faults faults;
    Event<> OnPlaceholdersChanged;

private:
    /// Answers in the next frame, with `loaded` or else with `failed`.
    void Load(Action loaded, const Event<AdError>& failed);
    /// What keeps an advert from showing now, if anything.
    std::optional<AdError> ShowError(bool isReady) const;
    void SetBannerDisplayed(bool displayed);
    void OnBannerChanged();
    void Open(FullScreen kind);
    Routine PlayVideo();
    void ReportImpression(const char* adUnit, double revenue, std::string auctionId);

    Options _options;
    bool _isInitialized = false;
    std::optional<BannerEdge> _loadedBanner;
    bool _isBannerDisplayed = false;
    bool _isBannerCounted = false;
    bool _isInterstitialReady = false;
    bool _isVideoReady = false;
    std::string _videoAuctionId;
    FullScreen _fullScreen = FullScreen::None;
    float _timeScaleBefore = 1;
    RoutineHandle _video;
    double _videoSecondsLeft = 0;
    double _lifetimeRevenue = 0;
};

/// Records what it is told in `ad_quality.jsonl`.
class LocalAdQuality : public AdQuality, public LocalService {
public:
    void Initialize(const std::string& appKey, const Config& config) override;
    void SendSelfMediatedRevenue(AdQualityAdType type, double revenue, const std::string& placement) override;
};

}  // namespace od::services
