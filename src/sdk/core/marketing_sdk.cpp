/*
 * Builds the SDK's managers, starts each at its moment and passes application events on to them.
 * OnCreate claims the single instance, creates the managers, connects their events and then adds
 * the screens. OnStart begins the network poll and starts the first group of managers; the first
 * connection and the first consent result start the other two groups. Changes of network, consent,
 * focus and pause go through ForEachManager in the order of allManagers. The static getters read
 * the same instance, so they give null before OnCreate and after OnDestroy.
 */
#include "sdk/core/marketing_sdk.hpp"

#include <array>
#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/scene/engine.hpp"
#include "engine/storage/preferences.hpp"
#include "sdk/core/ab_test/ab_test_controller.hpp"
#include "sdk/core/app_group/app_group_manager.hpp"
#include "sdk/core/authentication/authentications_manager.hpp"
#include "sdk/core/backend/backend_service_manager.hpp"
#include "sdk/core/facade/event_relays.hpp"
#include "sdk/core/facade/marketing_sdk_remote_configs.hpp"
#include "sdk/core/facade/marketing_sdk_save.hpp"
#include "sdk/core/help_desk/help_desk_manager.hpp"
#include "sdk/core/identity/cloud_key_value_storage.hpp"
#include "sdk/core/identity/user_utils.hpp"
#include "sdk/core/native/native_controller.hpp"
#include "sdk/core/qorv_premium.hpp"
#include "sdk/core/remote_config/remote_config_manager.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/core/settings.hpp"
#include "sdk/core/social_group/social_group_manager.hpp"
#include "sdk/core/time_manager.hpp"
#include "sdk/core/vireo_main_thread_dispatcher.hpp"
#include "sdk/managers/ads/ad_manager.hpp"
#include "sdk/managers/analytics/analytics_manager.hpp"
#include "sdk/managers/app_tracking/app_tracking_manager.hpp"
#include "sdk/managers/audio_ads/audio_ad_manager.hpp"
#include "sdk/managers/consent/data_collection_manager.hpp"
#include "sdk/managers/native_ads/native_ad_manager.hpp"
#include "sdk/managers/notifications/notification_manager.hpp"
#include "sdk/managers/qorvmetrics/qorvmetrics_manager.hpp"
#include "sdk/managers/screens/admin_panel.hpp"
#include "sdk/managers/screens/info_dialog_panel.hpp"
#include "sdk/managers/screens/screen_templates.hpp"

namespace od::sdk {
namespace {

constexpr std::string_view kCreationTag = "Awake";
constexpr std::string_view kInstalledBuildKey = "MarketingSDK_InstalledBuildNumber";
constexpr double kPollSeconds = 1;

// Set by the first facade that finds its settings, and cleared just by that same facade, so a
// rejected duplicate cannot unset it.
MarketingSDK* instance = nullptr;

// The value of reach is the index, so the names must stay in the order of the enum and cover its
// values.
std::string_view NameOf(NetworkReach reach) {
    static constexpr std::array kNames{"NotReachable", "ReachableViaCarrierDataNetwork",
                                       "ReachableViaLocalAreaNetwork"};
    return kNames[static_cast<std::size_t>(reach)];
}

// The first configured server counts as production, so the list must hold at least one entry and
// its order matters. This replaces whatever server was selected before, at each creation of the
// facade.
void SelectProductionBackend(Settings& settings) {
    const BackendServerConfig production = settings.GetQorvaneBackendServerConfigs().front();
    settings.SelectedQorvaneBackendServerName = production.name;
    settings.SelectedQorvaneBackendServerUrl = production.url;
    settings.SelectedQorvaneBackendServerApiKey = production.apiKey;
}

void SwitchAds(AdManager& ads, bool on) {
    if (on) {
        ads.EnableBanner();
        ads.EnableInterstitial();
    } else {
        ads.DisableBanner();
        ads.DisableInterstitial();
    }
}

}  // namespace

/// In the order of creation, so that each ends before the ones it was given.
struct MarketingSDK::Members {
    /// A manager's failure is logged and keeps nothing from the others.
    template <class Call>
    void ForEachManager(Call call) const {
        // Each call is wrapped on its own, so an exception from one manager ends that manager's
        // call and the loop goes on. Before CreateManagers has filled the list, the loop does
        // nothing.
        for (ManagerBase* manager : allManagers) RunLogged("an SDK manager", [&] { call(*manager); });
    }

    std::unique_ptr<AppGroupManager> appGroup;
    // The sdk:: prefix is needed where MarketingSDK has a static method named like the type:
    // inside this nested struct the method's name would hide the class.
    std::unique_ptr<sdk::DataCollectionManager> consent;
    std::unique_ptr<RemoteConfigManager> remoteConfig;
    std::unique_ptr<AdManager> ads;
    std::unique_ptr<NativeAdManager> nativeAds;
    std::unique_ptr<AudioAdManager> audioAds;
    std::unique_ptr<AppTrackingManager> appTracking;
    std::unique_ptr<AnalyticsManager> analytics;
    std::unique_ptr<sdk::NotificationManager> notifications;
    std::unique_ptr<AuthenticationsManager> authentication;
    std::unique_ptr<sdk::BackendServiceManager> backend;
    std::unique_ptr<sdk::SocialGroupManager> socialGroup;
    std::unique_ptr<QorvmetricsManager> qorvmetrics;
    std::unique_ptr<HelpDeskManager> helpDesk;
    std::unique_ptr<ABTestController> abTest;
    std::unique_ptr<NativeController> native;
    // Declared after the managers it refers to, hence destroyed before them.
    std::unique_ptr<EventRelays> relays;

    /// In the order in which they start and hear of changes.
    std::vector<ManagerBase*> allManagers;
    // The screens are held by handle, not owned here, so test a handle before using it.
    Handle<sdk::AdminPanel> adminPanel;
    Handle<InfoDialogPanel> infoDialog;
};

// Members exists from construction on, which is why the getters test instance alone. The pointers
// inside stay null until CreateManagers, so a getter can still give null early in OnCreate.
MarketingSDK::MarketingSDK() : _members(std::make_unique<Members>()) {}

MarketingSDK::~MarketingSDK() {
    if (instance == this) instance = nullptr;
}

MarketingSDK* MarketingSDK::Instance() {
    return instance;
}

AdManager* MarketingSDK::Ads() {
    return instance ? instance->_members->ads.get() : nullptr;
}

NativeAdManager* MarketingSDK::NativeAds() {
    return instance ? instance->_members->nativeAds.get() : nullptr;
}

AudioAdManager* MarketingSDK::AudioAds() {
    return instance ? instance->_members->audioAds.get() : nullptr;
}

AppTrackingManager* MarketingSDK::AppTracking() {
    return instance ? instance->_members->appTracking.get() : nullptr;
}

AnalyticsManager* MarketingSDK::Analytics() {
    return instance ? instance->_members->analytics.get() : nullptr;
}

RemoteConfigManager* MarketingSDK::RemoteConfig() {
    return instance ? instance->_members->remoteConfig.get() : nullptr;
}

NativeController* MarketingSDK::Native() {
    return instance ? instance->_members->native.get() : nullptr;
}

DataCollectionManager* MarketingSDK::DataCollectionManager() {
    return instance ? instance->_members->consent.get() : nullptr;
}

ABTestController* MarketingSDK::AbTestController() {
    return instance ? instance->_members->abTest.get() : nullptr;
}

NotificationManager* MarketingSDK::NotificationManager() {
    return instance ? instance->_members->notifications.get() : nullptr;
}

BackendServiceManager* MarketingSDK::BackendServiceManager() {
    return instance ? instance->_members->backend.get() : nullptr;
}

SocialGroupManager* MarketingSDK::SocialGroupManager() {
    return instance ? instance->_members->socialGroup.get() : nullptr;
}

AdminPanel* MarketingSDK::AdminPanel() {
    return instance ? instance->_members->adminPanel.Get() : nullptr;
}

QorvmetricsManager* MarketingSDK::Qorvmetrics() {
    return instance ? instance->_members->qorvmetrics.get() : nullptr;
}

HelpDeskManager* MarketingSDK::HelpDesk() {
    return instance ? instance->_members->helpDesk.get() : nullptr;
}

AuthenticationsManager* MarketingSDK::Authentication() {
    return instance ? instance->_members->authentication.get() : nullptr;
}

bool MarketingSDK::IsConnectedToInternet() {
    // The stored state starts as None, so this is false until the first poll has found a
    // connection.
    return instance && instance->_networkReachability != NetworkReach::None;
}

bool MarketingSDK::IsFirstSession() {
    return instance && instance->_isFirstSession;
}

DateTime MarketingSDK::FirstSessionDateTime() {
    // Read from the save and not from the instance, so this and FirstSessionTime answer without a
    // facade too.
    return MarketingSDKSave::FirstSessionDateTime;
}

std::int64_t MarketingSDK::FirstSessionTime() {
    return MarketingSDKSave::FirstSessionTime;
}

int MarketingSDK::InstalledBuildNumber() {
    // The default of -1 marks an unset number; RecordFirstSession relies on it being negative.
    return Use<Preferences>().GetInt(kInstalledBuildKey, -1);
}

void MarketingSDK::SetInstalledBuildNumber(int number) {
    Use<Preferences>().SetInt(kInstalledBuildKey, number);
    Use<Preferences>().Save();
}

void MarketingSDK::ShowInfoDialogPanel(const std::string& message) const {
    // Without the dialog, as before CreateScreens, the message is dropped.
    if (_members->infoDialog) _members->infoDialog->ShowInfoMessage(message);
}

bool MarketingSDK::CanTrackRewardedMissedOpportunity() const {
    return _members->relays && _members->relays->CanTrackRewardedMissedOpportunity();
}

void MarketingSDK::OnCreate() {
    Settings* settings = Settings::Find();
    if (!settings) {
        Log::Error(
            "Could not find Marketing Settings file in Resources folder. You can use top bar menu to create one. "
            "Aborting Marketing SDK initialization!");
        // The instance stays unset on this path, so OnStart and OnDestroy return at once for this
        // component and the getters keep giving null.
        SetEnabled(false);
        return;
    }
    if (instance) {
        SDKLog::Error("Can only have one Marketing SDK component at a time! Destroying second instance!", kCreationTag);
        // The node is destroyed during this call, so nothing of this object may be touched
        // afterwards. Its OnDestroy leaves the first facade alone, because instance is not this
        // one.
        GetNode().DestroyNow();
        return;
    }
    // Set before the managers are created, so that the getters already reach this facade when
    // OnManagersCreated is raised.
    instance = this;
    SDKLog::SetLogLevel(settings->LogLevel, false);
    TimeManager::Create();
    CloudKeyValueStorageController::Initialize(settings->LogLevel >= LogLevel::Info);

    const auto began = std::chrono::steady_clock::now();
    CreateManagers();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
    SDKLog::Info(fmt::format("sdk initialize time : {}", took.count()), kCreationTag);
    // Listeners find every manager constructed but none started by OnStart yet, and the relays and
    // screens do not exist at this point.
    OnManagersCreated.Raise();

    // Connected before the first user id is handed out, so a later switch from the temporary to
    // the constant id is passed on as well.
    ConnectManagers();
    RecordFirstSession();
    SetUserIdToManagers();
    VireoMainThreadDispatcher::Create();
    SelectProductionBackend(*settings);
    CreateScreens();
    SDKLog::Info(fmt::format("Marketing SDK created with Version {}.", kVersion), kCreationTag);
}

void MarketingSDK::CreateManagers() {
    Members& all = *_members;
    all.appGroup = std::make_unique<AppGroupManager>();
    // Consent borrows the app group, as the backend borrows authentication and the help desk
    // borrows notifications. The lender must be created first and declared earlier in Members.
    all.consent = std::make_unique<sdk::DataCollectionManager>(*all.appGroup);
    all.remoteConfig = std::make_unique<RemoteConfigManager>();
    all.ads = std::make_unique<AdManager>();
    all.nativeAds = std::make_unique<NativeAdManager>();
    all.audioAds = std::make_unique<AudioAdManager>();
    all.appTracking = std::make_unique<AppTrackingManager>();
    all.analytics = std::make_unique<AnalyticsManager>();
    all.notifications = std::make_unique<sdk::NotificationManager>();
    all.authentication = std::make_unique<AuthenticationsManager>();
    all.backend = std::make_unique<sdk::BackendServiceManager>(*all.authentication);
    all.socialGroup = std::make_unique<sdk::SocialGroupManager>();
    all.qorvmetrics = std::make_unique<QorvmetricsManager>();
    all.helpDesk = std::make_unique<HelpDeskManager>(*all.notifications);

    all.abTest = std::make_unique<ABTestController>();
    all.abTest->Initialize();
    // The cohort can be read only after Initialize, so these three steps keep their order.
    Settings::Get().SDKConfigs.Set("ABTestCohort", all.abTest->CurrentCohort());
    all.native = std::make_unique<NativeController>();

    // This order differs from the order of creation and decides who starts and hears of changes
    // first. A new manager must be added here too, or it is never initialised or notified. The A/B
    // test and native controllers are not in the list and get none of these calls.
    all.allManagers = {all.appGroup.get(),      all.remoteConfig.get(),   all.analytics.get(),
                       all.notifications.get(), all.authentication.get(), all.backend.get(),
                       all.socialGroup.get(),   all.qorvmetrics.get(),    all.ads.get(),
                       all.nativeAds.get(),     all.audioAds.get(),       all.consent.get(),
                       all.appTracking.get(),   all.helpDesk.get()};
}

void MarketingSDK::ConnectManagers() {
    Members& all = *_members;
    all.relays = std::make_unique<EventRelays>(*all.analytics, *all.appTracking);
    all.relays->Relay(*all.ads);
    all.relays->Relay(*all.nativeAds);
    all.relays->Relay(*all.consent);
    all.relays->Relay(*all.helpDesk);

    Listen(all.consent->OnConsentCheckFinished, [this] { OnConsentCheckFinished(); });
    Listen(all.remoteConfig->OnLoadingCompleted, [this] { OnRemoteLoadingCompleted(); });
    // Capturing the reference is sound because _members is set in the constructor and never
    // replaced.
    Listen(all.remoteConfig->OnRemoteFetched, [&all](bool isInLoading, float fetchTime) {
        all.analytics->LogGenericEventWithValue("RemoteConfig_Fetched", fetchTime, {{"IsInLoading", isInLoading}});
    });
    Listen(UserUtils::OnUserIdChangedTempToConstant, [this] { SetUserIdToManagers(); });
    Listen<PremiumAdsSwitched>([&all](bool on) { SwitchAds(*all.ads, on); });
}

void MarketingSDK::CreateScreens() {
    _members->adminPanel = AddScreen<sdk::AdminPanel>("AdminPanel");
    _members->infoDialog = AddScreen<InfoDialogPanel>("InfoDialogPanel");
    _members->infoDialog->Initialize(Settings::Get());
}

void MarketingSDK::RecordFirstSession() {
    // The flag is saved, so later runs stop here and _isFirstSession keeps its default of false.
    if (MarketingSDKSave::FirstSessionFlagData) return;
    // A number that is already stored is kept; just a negative one, meaning unset, is replaced by
    // the current version.
    if (InstalledBuildNumber() < 0) SetInstalledBuildNumber(Settings::Get().AppVersion);
    const DateTime now = TimeManager::GetUtcTime();
    _isFirstSession = true;
    MarketingSDKSave::FirstSessionFlagData = true;
    // Dropping the first two digits removes the century: 14:07 on 5 March 2024 formats as
    // 202403051407 and is stored as 2403051407. That exceeds a 32-bit int, hence stoll.
    MarketingSDKSave::FirstSessionTime = std::stoll(now.Format("yyyyMMddHHmm").substr(2));
    MarketingSDKSave::FirstSessionDateTime = now;
    SaveManager::SaveClass<MarketingSDKSave>();
}

void MarketingSDK::SetUserIdToManagers() const {
    const std::string userId = UserUtils::UserId();
    _members->ads->SetUserId(userId);
    _members->appTracking->SetCustomerUserId(userId);
    _members->analytics->SetUserId(userId);
}

void MarketingSDK::OnStart() {
    if (instance != this) return;
    // Subscribed before the poll starts, so the first change cannot be missed. The subscription
    // stops itself before starting the managers, so a lost and regained connection does not
    // initialise them twice.
    _firstConnection = Listen(OnNetworkReachabilityChanged, [this](NetworkReach, NetworkReach now) {
        if (now == NetworkReach::None) return;
        _firstConnection.Stop();
        StartManagers(ManagerInitializeTime::InternetConnected);
    });
    Start(CheckNetworkReachability());
    // Passed before the managers start. LastExperimentID still holds the value of an earlier load
    // here, since OnRemoteLoadingCompleted overwrites it later.
    _members->remoteConfig->SetUserProperties(_isFirstSession, FirstSessionTime(), MarketingSDKSave::LastExperimentID);
    StartManagers(ManagerInitializeTime::SDKInitialize);
    // The cohort was drawn, or loaded, before the analytics client could listen.
    _members->abTest->SetQorvmetricsABData();
}

Routine MarketingSDK::CheckNetworkReachability() {
    SDKLog::Info("Started checking internet connection.", "CheckNetworkReachability");
    for (;;) {
        const NetworkReach now = Use<Reachability>().Poll();
        // The new state is stored before anyone is told, so IsConnectedToInternet already agrees
        // with it inside the handlers. With None as the starting value, a device that is online at
        // launch counts as a change on the first poll, while an offline one raises nothing.
        const NetworkReach before = std::exchange(_networkReachability, now);
        if (now != before) {
            SDKLog::Info(fmt::format("Changed network reachability from {} to {}", NameOf(before), NameOf(now)),
                         "CheckNetworkReachability");
            // The managers hear first; the event after it may start those that wait for a
            // connection, so these get the notification before their Initialize.
            _members->ForEachManager([&](ManagerBase& manager) { manager.OnNetworkReachabilityChanged(before, now); });
            OnNetworkReachabilityChanged.Raise(before, now);
        }
        co_await Seconds(kPollSeconds);
    }
}

// Each manager gets a routine of its own, so one with a long delay holds up no other. Nothing here
// prevents a second start: the callers must use each moment once.
void MarketingSDK::StartManagers(ManagerInitializeTime time) {
    for (ManagerBase* manager : _members->allManagers) {
        if (manager->InitializeTime() == time) Start(DelayedManagerInitialize(manager));
    }
}

Routine MarketingSDK::DelayedManagerInitialize(ManagerBase* manager) {
    const bool dataSharable = _members->consent->IsDataSharable();
    const float delay = manager->InitializeDelay();
    if (delay > 0) co_await RealSeconds(delay);
    // A delay of -3 gives three frames. A positive delay, already waited out above, gives a
    // negative count and skips the loop, and zero waits for neither.
    for (long frames = std::lrint(-delay); frames > 0; --frames) co_await NextFrame();

    SDKLog::Info("Started Marketing SDK initialization.", "DelayedManagerInitialize");
    manager->Initialize(dataSharable, _isFirstSession, FirstSessionDateTime());
    // Subscribed after Initialize, so a message raised during that call is not shown.
    Listen(manager->OnShowUserMessage, [this](const std::string& message) { ShowInfoDialogPanel(message); });
}

void MarketingSDK::OnConsentCheckFinished() {
    constexpr std::string_view kTag = "GDPRController_OnConsentCheckFinished";
    const auto& consent = *_members->consent;
    const bool sharable = consent.IsDataSharable();
    SDKLog::Info(
        fmt::format("GDPR consent check procedure completed with result {}.", EnumName(consent.ConsentStatus())), kTag);
    SDKLog::Info(fmt::format("After GDPR, data sharing status : {}.", sharable ? "True" : "False"), kTag);

    // The exchange yields the old flag, so this is true for the first result alone. Later results
    // still update the managers but start none.
    const bool isFirstResult = !std::exchange(_initialConsentCheckDone, true);
    _members->ForEachManager([&](ManagerBase& manager) {
        // The flag is delivered before the start, so DataSharable is already current when
        // Initialize runs.
        manager.DataSharableChanged(sharable);
        if (isFirstResult && manager.InitializeTime() == ManagerInitializeTime::ConsentResult) {
            Start(DelayedManagerInitialize(&manager));
        }
    });
}

void MarketingSDK::OnRemoteLoadingCompleted() const {
    const auto cooldown = static_cast<float>(MarketingSDKRemoteConfigs::InterstitialCooldown);
    _members->ads->SetInterstitialCooldown(cooldown);
    _members->audioAds->SetInterstitialCooldown(cooldown);

    const std::string& experiment = MarketingSDKRemoteConfigs::ExperimentID;
    // The first session reports its experiment in any case, later ones just when it changed. With
    // A saved, a load that brings A logs nothing, while B logs Experiment_B and is saved for the
    // next comparison.
    if (_isFirstSession || experiment != MarketingSDKSave::LastExperimentID) {
        _members->analytics->LogGenericEvent("Experiment_" + experiment);
        _members->analytics->SetUserProperty("ExperimentID", experiment);
        MarketingSDKSave::LastExperimentID = experiment;
        SaveManager::SaveClass<MarketingSDKSave>();
    }
    _members->notifications->SetRemoteValues();
    TimeManager::Activate();
}

void MarketingSDK::OnLateUpdate() {
    _members->ForEachManager([](ManagerBase& manager) { manager.OnDebugDraw(); });
}

void MarketingSDK::OnFocus(bool focused) {
    OnApplicationPreFocus.Raise(focused);
    // Managers still waiting for their moment are called too, so their handlers must cope with not
    // being initialised.
    _members->ForEachManager([focused](ManagerBase& manager) { manager.OnFocusChanged(focused); });
}

void MarketingSDK::OnPause(bool paused) {
    OnApplicationPrePause.Raise(paused);
    _members->ForEachManager([paused](ManagerBase& manager) { manager.OnPauseChanged(paused); });
}

void MarketingSDK::OnQuit() {
    ShutDownManagers();
}

void MarketingSDK::OnDestroy() {
    if (instance != this) return;
    // Shutdown comes before the listeners are removed and the instance is cleared, so managers can
    // still use the getters in OnShutdown.
    ShutDownManagers();
    UserUtils::RemoveAllListeners();
    CloudKeyValueStorageController::Reset();
    instance = nullptr;
}

void MarketingSDK::ShutDownManagers() {
    // Quitting and then destroying the facade both lead here; the flag lets just the first call
    // through.
    if (std::exchange(_shutDown, true)) return;
    _members->ForEachManager([](ManagerBase& manager) { manager.OnShutdown(); });
}

}  // namespace od::sdk
