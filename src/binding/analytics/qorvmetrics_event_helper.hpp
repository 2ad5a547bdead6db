#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analytics/events/event_data.hpp"
#include "analytics/events/log_data.hpp"
#include "app/items/diff_info.hpp"
#include "app/signals/analytics_signals.hpp"

namespace od {

/// What a board had come to when it was failed or restarted.
struct LevelFailReport {
    /// In seconds.
    int levelTime = 0;
    /// A count for each piece index.
    std::vector<int> createdFruits;
    bool isWatermelonMerged = false;
    int score = 0;
};

/// An upgrade event carries this name as it stands.
OD_ENUM(ProgressionType, build = 0);

/// Turns the game's signals into events for the analytics client, and keeps the user data that rides along with them.
/// Without the SDK's facade nothing is sent.
class QorvmetricsEventHelper {
public:
    /// Call it after whoever applies `ConsumableEarned` has begun to listen: that signal refreshes the user data.
    static void Initialize();
    static void Dispose();
    /// Brings the user data up to the amounts that the player has now. Every grant does this by itself; call it where
    /// an amount is set outright.
    static void UpdateUserData();

    static void SendNewPieceUnlockedEvent(int index);
    static void SendGameProgressLevelEvent(int level);
    static void SendRemoteFetchEvent(bool isInLoading, float fetchSeconds);
    static void SendLevelEvent(int previousLevel, int currentLevel, analytics::ProgressType type);
    static void SendLevelFailEvent(const LevelFailReport& report);
    static void SendDiffEvent(const DiffEventPayload& change);
    static void SendClickEvent(ScreenId screen, const std::string& buttonName);
    static void SendScreenOpenEvent(const std::string& screenName, const std::string& openedFrom);
    static void SendBundleJoinEvent(const BundleJoinReport& report);
    static void SendGameEventEvent(const GameEventReport& report);

    static void SendUserTagEvent(const std::string& tag);
    static void SendNotificationConsentEvent(analytics::ConsentResult result, analytics::GameScreen screen);
    static void SendSocialEvent(const analytics::SocialData& data);
    static void SendUpgradeEvent(ProgressionType type, std::int64_t id, std::int64_t level,
                                 analytics::UpgradeType upgradeType);
    static void SendErrorEvent(const std::string& logType, const analytics::ErrorMessageData& message);
    static void SendIAPEvent(const analytics::IAPData& data);

    /// The flag that earlier versions kept in the preferences.
    static bool IsSignedUp();
    static void SetSignedUp(bool isSignedUp);
};

}  // namespace od
