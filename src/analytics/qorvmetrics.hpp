#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/amazon_event_tracker.hpp"
#include "analytics/events/event_data.hpp"
#include "analytics/events/global_data.hpp"
#include "analytics/events/session_data.hpp"
#include "analytics/events/user_data.hpp"
#include "analytics/file_system_event_cacher.hpp"
#include "analytics/qorvmetrics_adapter.hpp"
#include "analytics/session_helper.hpp"
#include "analytics/transport/client.hpp"
#include "engine/scene/component.hpp"

namespace od::analytics {

/// The maker's own analytics client. Every event goes into the file cache at once; the upload begins when the back
/// end's configuration has arrived, and whatever this run does not deliver is left for a later one.
///
/// Main thread only. The static operations do nothing while there is no instance.
class Qorvmetrics final : public Component {
public:
    static constexpr std::string_view kVersion = "1.1.1";

    ~Qorvmetrics() override;

    static bool HasInstance();
    static bool Initialized();
    /// Starts the client once there is a network. Only the call that starts it, and those after the start has ended,
    /// hear how it went. A failed start is not tried again.
    static void Initialize(std::function<void(bool success)> onComplete);
    static void SetLogLevel(sdk::LogLevel level);

    /// Events are dropped until this was called.
    static void SetUserData(SharedUserData full, SharedUserData lite);
    static const std::string& Username();
    static void SetUsername(std::string username);
    /// A test is known by its id. One with a negative id is refused, as it would make every event invalid.
    static void AddOrUpdateABTestData(const ABTestData& test);
    static bool IsPlayedWithTempUserId();

    /// An invalid record is logged and dropped.
    static void SendEvent(AnalyticData data);
    /// Also remembers a level played under a temporary user id.
    static void SendLevelEvent(const LevelData& data);
    /// Fills in the notification and tracking permissions.
    static void SendConsentEvent(ConsentData data);
    /// Fills in the same, the address and the system's version. An empty country stands for the locale's.
    static void SendSessionEvent(SessionData data);
    static void SendSignUpEvent(bool isReferred, std::string referenceToken);

    /// Events carry the new session's number from here on.
    static inline Event<> OnNewSession;

    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    enum class InitializationStatus { None, InProgress, Successful, Failed };

    Routine StartUp(std::function<void(bool)> onComplete);
    void OnConfigFetched(const AnalyticsConfig& config);
    void RefreshGlobalData();
    void RefreshPermissions();
    void OnUserIdBecameConstant();
    std::optional<std::string> GenerateEvent(AnalyticData data);

    InitializationStatus _status = InitializationStatus::None;
    std::optional<SharedUserData> _userData;
    std::optional<SharedUserData> _userDataLite;
    GlobalData _globalData;
    // These are made in `OnCreate`, and only by the one instance.
    std::optional<SessionHelper> _sessionHelper;
    std::optional<FileSystemEventCacher> _cache;
    std::optional<QorvmetricsAdapter> _adapter;
    Client _client;
    /// Last, so that its thread ends before what it works on.
    std::optional<AmazonEventTracker> _tracker;
};

}  // namespace od::analytics
