#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/date_time.hpp"
#include "engine/net/reachability.hpp"
#include "engine/scene/component.hpp"

namespace od::sdk {

class ABTestController;
class AdManager;
class AdminPanel;
class AnalyticsManager;
class AppTrackingManager;
class AudioAdManager;
class AuthenticationsManager;
class BackendServiceManager;
class DataCollectionManager;
class HelpDeskManager;
class ManagerBase;
class NativeAdManager;
class NativeController;
class NotificationManager;
class QorvmetricsManager;
class RemoteConfigManager;
class SocialGroupManager;
enum class ManagerInitializeTime;

/// The game's one way into the service layer. It owns the managers, starts each at its moment, passes the life cycle
/// on to them and wires their events together. Create it after the saves are loaded. Main thread only.
class MarketingSDK final : public Component {
public:
    static constexpr std::string_view kVersion = "5.1.3";

    MarketingSDK();
    ~MarketingSDK() override;

    // Each of these is null while there is no facade.
    static MarketingSDK* Instance();
    static AdManager* Ads();
    static NativeAdManager* NativeAds();
    static AudioAdManager* AudioAds();
    static AppTrackingManager* AppTracking();
    static AnalyticsManager* Analytics();
    static RemoteConfigManager* RemoteConfig();
    static NativeController* Native();
    static sdk::DataCollectionManager* DataCollectionManager();
    static ABTestController* AbTestController();
    static sdk::NotificationManager* NotificationManager();
    static sdk::BackendServiceManager* BackendServiceManager();
    static sdk::SocialGroupManager* SocialGroupManager();
    static sdk::AdminPanel* AdminPanel();
    static QorvmetricsManager* Qorvmetrics();
    static HelpDeskManager* HelpDesk();
    static AuthenticationsManager* Authentication();

    /// As of the last poll, which runs once a second from the facade's start.
    static bool IsConnectedToInternet();
    /// True throughout the run that recorded the install's first session.
    static bool IsFirstSession();
    /// UTC.
    static DateTime FirstSessionDateTime();
    /// The same moment as the digits yyMMddHHmm.
    static std::int64_t FirstSessionTime();
    /// The build that recorded the first session; -1 before that.
    static int InstalledBuildNumber();
    static void SetInstalledBuildNumber(int number);

    void ShowInfoDialogPanel(const std::string& message) const;
    bool CanTrackRewardedMissedOpportunity() const;

    /// Raised before the managers hear of the change.
    static inline Event<bool> OnApplicationPreFocus, OnApplicationPrePause;
    static inline Event<> OnManagersCreated;
    /// The old state and the new one; raised after the managers have heard.
    static inline Event<NetworkReach, NetworkReach> OnNetworkReachabilityChanged;

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    struct Members;

    void CreateManagers();
    void ConnectManagers();
    void CreateScreens();
    void RecordFirstSession();
    void SetUserIdToManagers() const;
    Routine CheckNetworkReachability();
    void StartManagers(ManagerInitializeTime time);
    Routine DelayedManagerInitialize(ManagerBase* manager);
    void OnConsentCheckFinished();
    void OnRemoteLoadingCompleted() const;
    void ShutDownManagers();

    std::unique_ptr<Members> _members;
    NetworkReach _networkReachability = NetworkReach::None;
    Subscription _firstConnection;
    bool _isFirstSession = false;
    bool _initialConsentCheckDone = false;
    bool _shutDown = false;
};

}  // namespace od::sdk
