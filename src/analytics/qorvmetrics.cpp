/*
 * Runs the analytics client as a scene component behind static calls that reach the one registered
 * instance. OnCreate makes the session helper, the file cache and the adapter, so events can be
 * stored before the back end has answered. StartUp waits for a network, fetches the configuration
 * and makes the tracker, which gets the cache and the client's stream. A sent record passes
 * through GenerateEvent, which stamps the shared _globalData, adds the user data the event depends
 * on and makes JSON, and then goes into the cache. Sending does not depend on the start: after a
 * failed one, events are still cached.
 */
#include "analytics/qorvmetrics.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "analytics/app_utils.hpp"
#include "analytics/events/event_builder.hpp"
#include "analytics/events/log_data.hpp"
#include "analytics/qorvmetrics_logs.hpp"
#include "analytics/qorvmetrics_saves.hpp"
#include "engine/core/strings.hpp"
#include "engine/platform/app_info.hpp"
#include "engine/scene/engine.hpp"
#include "engine/storage/preferences.hpp"
#include "sdk/core/identity/device_utils.hpp"
#include "sdk/core/identity/user_utils.hpp"
#include "sdk/core/identity/utils.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "sdk/core/time_manager.hpp"

namespace od::analytics {
namespace {

using Logs = QorvmetricsLogs;
using sdk::DeviceUtils;
using sdk::UserUtils;

constexpr std::string_view kEventCacheDir = "QorvmetricsCache/Events";
constexpr std::string_view kPlayedWithTempUserIdKey = "Qorvmetrics_IsPlayedWithTempUserId";
constexpr double kConnectionCheckSeconds = 2;

Qorvmetrics* instance = nullptr;

bool AreNotificationsEnabled() {
    return UserUtils::NotificationStatus == sdk::NotificationStatus::Authorized;
}

}  // namespace

Qorvmetrics::~Qorvmetrics() {
    // A refused second component is destroyed as well, and must not clear the pointer to the
    // first.
    if (instance == this) instance = nullptr;
}

bool Qorvmetrics::HasInstance() {
    return instance != nullptr;
}

bool Qorvmetrics::Initialized() {
    return instance && instance->_status == InitializationStatus::Successful;
}

void Qorvmetrics::OnCreate() {
    if (instance) {
        Logs::Error("Can only have one Qorvmetrics SDK component at a time! Destroying second instance!");
        GetNode().DestroyNow();
        // The refused component keeps its optionals empty, so OnStart and OnPause compare instance
        // with this before they dereference them.
        return;
    }
    instance = this;
    const sdk::Settings& settings = sdk::Settings::Get();
    Logs::Init(settings.LogLevel, Time::Elapsed());
    AppUtils::IncrementAppLaunchCount();
    // Needed before RefreshGlobalData, which reads the session count from it.
    _sessionHelper.emplace();
    _cache.emplace(Engine::Current().DataDir() / kEventCacheDir, settings.Secrets["EventCacheHash"]);
    _adapter.emplace();
    RefreshGlobalData();

    Listen(UserUtils::OnUserIdChangedTempToConstant, [this] { OnUserIdBecameConstant(); });
    Listen(_sessionHelper->OnNewSession, [this] {
        // Set before the event is raised, because the adapter answers OnNewSession with a session
        // event that must already carry the new number.
        _globalData.sessionId = _sessionHelper->SessionCount();
        OnNewSession.Raise();
    });
}

void Qorvmetrics::OnStart() {
    if (instance == this) _adapter->Initialize();
}

void Qorvmetrics::OnPause(bool paused) {
    if (instance == this) _sessionHelper->OnPauseChanged(paused);
}

void Qorvmetrics::OnQuit() {
    // Ends the upload but keeps the cache, so an event sent during shutdown is still written to a
    // file for a later run.
    _tracker.reset();
}

void Qorvmetrics::OnDestroy() {
    // The tracker was given the cache and the stream, so it goes first. After OnQuit it is already
    // empty, and this does nothing.
    _tracker.reset();
    _adapter.reset();
    if (instance == this) instance = nullptr;
}

void Qorvmetrics::Initialize(std::function<void(bool)> onComplete) {
    if (!instance) return;
    if (instance->_status == InitializationStatus::None) {
        // The status stays None while StartUp waits for the network, so a second call in that time
        // starts a second routine.
        instance->Start(instance->StartUp(std::move(onComplete)));
    } else if (instance->_status == InitializationStatus::InProgress) {
        Logs::Info("Initialization in progress");
    } else {
        Logs::Info(Initialized() ? "SDK successfully initialized" : "SDK initialization failed");
        if (onComplete) onComplete(Initialized());
    }
}

Routine Qorvmetrics::StartUp(std::function<void(bool)> onComplete) {
    co_await AppUtils::CheckForInternet(kConnectionCheckSeconds);
    // Of several routines that waited for the network, the first to get here goes on. The others
    // end without calling their onComplete.
    if (_status != InitializationStatus::None) co_return;
    _status = InitializationStatus::InProgress;
    try {
        co_await _client.Initialize(sdk::Settings::Get().TrackingEnvironment);
        if (_client.Initialized()) OnConfigFetched(_client.Config());
    } catch (const std::exception& error) {
        Logs::Exception(error);
    }
    // The tracker is the last thing OnConfigFetched makes, so its presence proves the whole start.
    // An exception, a client that did not initialize and a configuration step that threw all leave
    // it empty and count as Failed.
    _status = _tracker ? InitializationStatus::Successful : InitializationStatus::Failed;
    if (onComplete) onComplete(Initialized());
}

void Qorvmetrics::OnConfigFetched(const AnalyticsConfig& config) {
    _cache->SetMaxEventCountInFile(config.config.batchSize);
    _sessionHelper->SetRenewalInterval(config.config.sessionIdleTimeout);
    // Without an address from the back end, the one DeviceUtils already holds stays in use for
    // session and sign-up events.
    if (!config.requestIp.empty()) DeviceUtils::IPAddress = config.requestIp;
    _globalData.serverRegion = config.bestRegion;
    RefreshGlobalData();
    // Made after the batch size, session interval and global data are set, so the upload begins
    // with the configured values in place.
    _tracker.emplace(*_cache, _client.Stream(), std::chrono::milliseconds(config.config.batchTimeoutMs));
}

void Qorvmetrics::RefreshGlobalData() {
    const sdk::Settings& settings = sdk::Settings::Get();
    _globalData.userId = UserUtils::UserId();
    _globalData.sessionId = _sessionHelper->SessionCount();
    _globalData.appName = settings.OverrideAppName;
    _globalData.appId = kAppId;
    _globalData.marketName = EnumFromName<sdk::MarketName>(DeviceUtils::StoreName()).value_or(sdk::MarketName::Unknown);
    _globalData.osName = ToLower(DeviceUtils::GetDevicePlatform());
    _globalData.deviceLanguage = TwoLetterCode(UserUtils::GetLocaleLanguage());
    _globalData.idfv = UserUtils::GetVendorId();
    _globalData.appVersion = settings.AppVersion;
    _globalData.gameType = settings.GameType;
    RefreshPermissions();
}

void Qorvmetrics::RefreshPermissions() {
    // The answer is ignored here because AreNotificationsEnabled reads the status from UserUtils
    // when an event is sent.
    UserUtils::GetNotificationStatus([](sdk::NotificationStatus) {});
    // The id changes only when this callback runs; an event built before that carries the earlier
    // one.
    UserUtils::GetAdvertisingId(Guard([this](const std::string& id, bool) { _globalData.idfaGpsAdid = id; }));
}

void Qorvmetrics::OnUserIdBecameConstant() {
    // Updated first, so that the reinstall event goes out under the constant id and names the
    // temporary one only in its message.
    _globalData.userId = UserUtils::UserId();
    SendEvent(LogData("reinstall", ReinstallMessageData{IsPlayedWithTempUserId(), sdk::UserUtilsSave::TempUserId}));
}

void Qorvmetrics::SetLogLevel(sdk::LogLevel level) {
    if (instance) Logs::SetLogLevel(level, false);
}

void Qorvmetrics::SetUserData(SharedUserData full, SharedUserData lite) {
    if (!instance) return;
    instance->_userData = std::move(full);
    instance->_userDataLite = std::move(lite);
}

const std::string& Qorvmetrics::Username() {
    return QorvmetricsSave::Username;
}

void Qorvmetrics::SetUsername(std::string username) {
    if (!instance) return;
    QorvmetricsSave::Username = std::move(username);
    sdk::SaveManager::SaveClass<QorvmetricsSave>();
}

void Qorvmetrics::AddOrUpdateABTestData(const ABTestData& test) {
    if (!instance) return;
    if (test.testId < 0) return Logs::Error(fmt::format("Ignoring the A/B test with the id {}", test.testId));
    auto& table = instance->_globalData.abTestObj;
    // Searches by test id, not by key. With an empty table, id 7 becomes ab_test_1 and id 9
    // ab_test_2; sending id 7 again replaces the data under ab_test_1. Entries are not removed
    // here, so size() + 1 does not repeat a key.
    const auto entry = std::ranges::find(table, test.testId, [](const auto& known) { return known.second.testId; });
    if (entry != table.end()) {
        entry->second = test;
    } else {
        table.emplace_back(fmt::format("ab_test_{}", table.size() + 1), test);
    }
}

bool Qorvmetrics::IsPlayedWithTempUserId() {
    return Use<Preferences>().GetBool(kPlayedWithTempUserIdKey);
}

void Qorvmetrics::SendEvent(AnalyticData data) {
    static constexpr std::string_view kTag = "CacheEvent";
    if (!instance) return;
    std::optional<std::string> event = instance->GenerateEvent(data);
    if (!event) return Logs::Error("Couldn't save event because generated event is null", kTag);
    // In the frame that sends it, unlike the services' logs: a kill must lose no event. An append without a sync goes
    // to the system's cache, not to the disk.
    try {
        // The cache handles a failed write itself. Whatever else it throws stops here and does not
        // reach the game code that sent the event.
        instance->_cache->CacheEvent(*event);
    } catch (const std::exception& error) {
        Logs::Error(error.what(), kTag);
    }
}

std::optional<std::string> Qorvmetrics::GenerateEvent(AnalyticData data) {
    // Both records are required for any event, even for one whose Dependency() is None and which
    // uses neither.
    if (!_userData || !_userDataLite) {
        Logs::Error("The user data has not been set");
        return std::nullopt;
    }
    // First, since ending a pause may send a session event of its own.
    const auto sessionLength = std::chrono::duration_cast<std::chrono::seconds>(_sessionHelper->SessionLength());
    // Whole seconds, cut off and not rounded: 59.9 s counts as 59. A negative length counts as 0.
    _globalData.sessionTime = std::max<std::int64_t>(sessionLength.count(), 0);
    // A session event sent from within SessionLength() runs through this method and overwrites
    // these same fields. Set before that call, the id and time would be those of the nested event,
    // and two events would share one id.
    _globalData.eventUuid = sdk::Utils::GenerateUUID();
    _globalData.eventTs = std::to_string(sdk::TimeManager::GetUtcNowUnixSeconds());

    EventBuilder builder(_globalData);
    builder.AddEventData(data);
    if (data.Dependency() != UserDataKind::None) {
        const SharedUserData& user = data.Dependency() == UserDataKind::Full ? *_userData : *_userDataLite;
        // Written through common into the maker's own object, which record reflects, so the line
        // below sends the fresh value. A record without a value is left without one.
        if (auto& reach = user.common->networkReachability) reach = Use<Reachability>().Current();
        builder.AddEventData(user.record);
    }
    try {
        return builder.ToJson();
    } catch (const RecordError& error) {
        Logs::Error(error.what());
        return std::nullopt;
    }
}

void Qorvmetrics::SendLevelEvent(const LevelData& data) {
    if (!instance) return;
    // The flag is written once and saved at once, so later level events skip the preferences.
    // OnUserIdBecameConstant reports it in the reinstall event, perhaps in a later run.
    if (UserUtils::IsOldUserUsingTempUserId() && !IsPlayedWithTempUserId()) {
        Use<Preferences>().SetBool(kPlayedWithTempUserIdKey, true);
        Use<Preferences>().Save();
    }
    SendEvent(data);
}

void Qorvmetrics::SendConsentEvent(ConsentData data) {
    if (!instance) return;
    instance->RefreshPermissions();
    // Replaces whatever the caller put in these two fields.
    data.notificationsEnabled = AreNotificationsEnabled();
    data.attStatus = UserUtils::GetIDFAStatus();
    SendEvent(data);
}

void Qorvmetrics::SendSessionEvent(SessionData data) {
    if (!instance) return;
    instance->RefreshPermissions();
    data.clientIp = DeviceUtils::IPAddress;
    // A country given by the caller wins over the locale's; either is brought to the two letters
    // that the record's limit demands.
    data.country = TwoLetterCode(data.country.empty() ? UserUtils::GetLocaleCountry() : data.country);
    data.osVersion = DeviceUtils::OperatingSystemVersion();
    data.notificationsEnabled = AreNotificationsEnabled();
    data.attStatus = UserUtils::GetIDFAStatus();
    SendEvent(data);
}

void Qorvmetrics::SendSignUpEvent(bool isReferred, std::string referenceToken) {
    // Needs no check of its own, since SendEvent drops the event when there is no instance.
    SendEvent(SignUpData{DeviceUtils::IPAddress, isReferred, std::move(referenceToken)});
}

}  // namespace od::analytics
