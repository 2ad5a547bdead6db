/*
 * Builds the analytics client's events from game signals and direct calls, and keeps the user data
 * that goes with them current. `Initialize` subscribes the senders in the shared `Templates`
 * scope, fills the two user records and gives them to the client. Later refreshes write into those
 * same records. Nearly all events leave through the local `SendEvent`, while consent has its own
 * call on the client.
 */
#include "binding/analytics/qorvmetrics_event_helper.hpp"

#include <cmath>
#include <memory>

#include "analytics/qorvmetrics_saves.hpp"
#include "app/saves/global_save_data.hpp"
#include "app/signals/item_signals.hpp"
#include "app/signals/ui_signals.hpp"
#include "binding/analytics/game_event_data.hpp"
#include "engine/scene/engine.hpp"
#include "engine/storage/preferences.hpp"
#include "sdk/core/identity/utils.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/remote_config/remote_config_manager.hpp"
#include "sdk/managers/consent/data_collection_manager.hpp"
#include "sdk/managers/qorvmetrics/qorvmetrics_manager.hpp"

namespace od {
namespace {

using analytics::LogData;
using sdk::MarketingSDK;
using sdk::Utils;

/// The client shares these two records, and keeps their reachability up to date itself.
struct Templates : Scope {
    // Writes in place, so the client sees new amounts without another `SetUserData`. The lite
    // record has no gold or health, and takes just the star and level values.
    void UpdateUserData() const {
        full->gold.currencyAmount = GlobalSaveData::Gold.Amount();
        full->health.currencyAmount = GlobalSaveData::Health.Amount();
        full->star.propertyAmount = lite->star.propertyAmount = GlobalSaveData::Star.Amount();
        full->level.propertyAmount = lite->tier.propertyAmount = GlobalSaveData::Level.Amount();
    }

    std::shared_ptr<analytics::QorvaneTemplateUserData> full = std::make_shared<analytics::QorvaneTemplateUserData>();
    std::shared_ptr<analytics::QorvaneTemplateLiteUserData> lite =
        std::make_shared<analytics::QorvaneTemplateLiteUserData>();
};

// Drops the event silently when there is no client, so the senders need no check of their own.
void SendEvent(analytics::AnalyticData data) {
    if (sdk::QorvmetricsManager* client = MarketingSDK::Qorvmetrics()) client->SendEvent(data);
}

// Turns an enumerator such as `MenuWindow` into "menu_window".
std::string SnakeName(NamedEnum auto value) {
    return Utils::ToSnakeCase(EnumName(value));
}

analytics::LevelData LevelRecord(int previousLevel, int currentLevel, analytics::ProgressType type) {
    return {previousLevel, currentLevel, type, EnumName(analytics::LevelProgress::experience)};
}

}  // namespace

void QorvmetricsEventHelper::Initialize() {
    if (!MarketingSDK::Instance()) return;
    Templates& templates = Use<Templates>();
    templates.Listen(MarketingSDK::RemoteConfig()->OnRemoteFetched, &SendRemoteFetchEvent);
    templates.Listen<ConsumableEarned>([&templates] { templates.UpdateUserData(); });
    // Every grant refreshes the user data, whichever road it came by; its own event still goes with the amounts before.
    templates.Listen<ItemDiff>([&templates](const DiffEventPayload& change) {
        SendDiffEvent(change);
        // Spending sends its event but leaves the records as they are. After 50 of 200 gold is
        // spent they hold 200 until the next refresh.
        if (change.diffType == DiffType::Source) templates.UpdateUserData();
    });
    // This signal carries the button as an enumerator and the named one carries text. Both end in
    // `SendClickEvent`, which does the snake case for them.
    templates.Listen<ClickAnalyticsSignal>(
        [](ScreenId screen, CustomButtonType button) { SendClickEvent(screen, EnumName(button)); });
    templates.Listen<NamedClickAnalyticsSignal>(&SendClickEvent);
    templates.Listen<ScreenOpenAnalyticsSignal>(&SendScreenOpenEvent);
    templates.Listen<BundleJoinAnalyticsSignal>(&SendBundleJoinEvent);
    templates.Listen<GameEventAnalyticsSignal>(&SendGameEventEvent);

    // The records are filled before they are handed over, so the client does not start with
    // default amounts.
    templates.UpdateUserData();
    templates.full->networkReachability = templates.lite->networkReachability = Use<Reachability>().Current();
    MarketingSDK::Qorvmetrics()->SetUserData(templates.full, templates.lite);
}

void QorvmetricsEventHelper::Dispose() {
    // Ends the subscriptions made by `Initialize`. The static senders do not depend on them and
    // can still be called.
    Use<Templates>().Clear();
}

void QorvmetricsEventHelper::UpdateUserData() {
    // For callers whose change comes with none of the signals listened to above. Does nothing
    // without the SDK.
    if (MarketingSDK::Instance()) Use<Templates>().UpdateUserData();
}

void QorvmetricsEventHelper::SendNewPieceUnlockedEvent(int index) {
    SendEvent(LogData("new_piece_unlocked", analytics::NewPieceUnlockedMessageData{index}));
}

void QorvmetricsEventHelper::SendGameProgressLevelEvent(int level) {
    SendEvent(LogData("new_game_progress_level", analytics::NewGameProgressLevelMessageData{level}));
}

void QorvmetricsEventHelper::SendRemoteFetchEvent(bool isInLoading, float fetchSeconds) {
    // Rounds to whole seconds, with halves going to the even number in the default rounding mode:
    // 2.6 becomes 3 and 2.5 becomes 2.
    SendEvent(LogData("remote_fetch", analytics::RemoteFetchMessageData{isInLoading, std::llrint(fetchSeconds)}));
}

void QorvmetricsEventHelper::SendLevelEvent(int previousLevel, int currentLevel, analytics::ProgressType type) {
    SendEvent(LevelRecord(previousLevel, currentLevel, type));
}

void QorvmetricsEventHelper::SendLevelFailEvent(const LevelFailReport& report) {
    std::vector<analytics::CreatedFruits> fruits;
    // The size before the push serves as the index, so counts of 5, 3 and 1 become (0, 5), (1, 3)
    // and (2, 1).
    for (const int count : report.createdFruits) fruits.push_back({std::ssize(fruits), count});
    // The last entry is relabelled, so (2, 1) becomes (99, 1), and a list of one holds index 99
    // alone. An empty list has no `back()`, hence the test.
    if (!fruits.empty()) fruits.back().fruitIndex = analytics::CreatedFruits::kLargestIndex;
    // A failed board is always reported as level 1.
    SendEvent(analytics::GameLevelData{LevelRecord(1, 1, analytics::ProgressType::Fail), report.levelTime, fruits,
                                       report.isWatermelonMerged, report.score});
}

void QorvmetricsEventHelper::SendDiffEvent(const DiffEventPayload& change) {
    // The game and the client have separate enums of the same name. Whatever is not a source is
    // reported as a sink.
    const bool isSource = change.diffType == DiffType::Source;
    SendEvent(analytics::DiffData{.diffType = isSource ? analytics::DiffType::Source : analytics::DiffType::Sink,
                                  .itemId = EnumName(change.diffItemId),
                                  .itemType = EnumName(change.diffItemType),
                                  .itemAmount = change.itemAmount,
                                  .reason = EnumName(change.diffInfo.diffReason),
                                  .reasonAction = EnumName(change.diffInfo.diffReasonAction),
                                  .reasonId = change.diffInfo.reasonId,
                                  .reasonStep = change.diffInfo.reasonStep,
                                  .lastValue = change.lastValue});
}

void QorvmetricsEventHelper::SendClickEvent(ScreenId screen, const std::string& buttonName) {
    // Snake case is applied to the button here, so callers pass the name as it is spelt in the
    // code.
    SendEvent(analytics::ClickData{SnakeName(screen), Utils::ToSnakeCase(buttonName)});
}

void QorvmetricsEventHelper::SendScreenOpenEvent(const std::string& screenName, const std::string& openedFrom) {
    // Unlike the click event, this sends both names exactly as given.
    SendEvent(LogData("screen_open", analytics::ScreenOpenMessageData{screenName, openedFrom}));
}

void QorvmetricsEventHelper::SendBundleJoinEvent(const BundleJoinReport& report) {
    std::vector<analytics::IAPItemData> items;
    for (const auto& item : report.items)
        items.push_back({item.amount, std::ssize(items), Utils::ToSnakeCase(item.type)});
    // The bundle's type is put in snake case, while its id, name and screen are passed on
    // unchanged.
    SendEvent(analytics::BundleJoinData{report.bundleId, Utils::ToSnakeCase(report.bundleType), report.bundleName,
                                        report.screen, items});
}

void QorvmetricsEventHelper::SendGameEventEvent(const GameEventReport& report) {
    // The three enums become snake case text; the ids, the mission status and the counts go
    // through as reported.
    SendEvent(analytics::EventData{.eventId = report.eventId,
                                   .eventType = SnakeName(report.eventType),
                                   .joinType = SnakeName(report.joinType),
                                   .missionId = report.missionId,
                                   .missionType = SnakeName(report.missionType),
                                   .claimedMissions = report.claimedMissions,
                                   .totalMissions = report.totalMissions,
                                   .missionStatus = report.missionStatus,
                                   .joinCount = report.joinCount});
}

void QorvmetricsEventHelper::SendUserTagEvent(const std::string& tag) {
    SendEvent(LogData("user_tag", analytics::UserTagMessageData{tag}));
}

void QorvmetricsEventHelper::SendNotificationConsentEvent(analytics::ConsentResult result,
                                                          analytics::GameScreen screen) {
    // Needed because this event bypasses `SendEvent` and reads the consent manager directly.
    if (!MarketingSDK::Instance()) return;
    const sdk::DataCollectionManager& consent = *MarketingSDK::DataCollectionManager();
    // The two GDPR fields describe the data consent at the time of sending, while `action` is the
    // player's answer about notifications.
    MarketingSDK::Qorvmetrics()->SendConsentEvent({.isGdprCountry = consent.GDPRApplies(),
                                                   .gdpr = consent.IsDataSharable(),
                                                   .action = EnumName(result),
                                                   .type = "notification",
                                                   .screen = EnumName(screen)});
}

void QorvmetricsEventHelper::SendSocialEvent(const analytics::SocialData& data) {
    // The caller has built the whole record, and this adds just the check for a client.
    SendEvent(data);
}

void QorvmetricsEventHelper::SendUpgradeEvent(ProgressionType type, std::int64_t id, std::int64_t level,
                                              analytics::UpgradeType upgradeType) {
    // The progression type keeps its enumerator's spelling, without the snake case used for clicks
    // and game events.
    SendEvent(analytics::UpgradeData{EnumName(type), id, level, upgradeType});
}

void QorvmetricsEventHelper::SendErrorEvent(const std::string& logType, const analytics::ErrorMessageData& message) {
    // The caller's `logType` becomes the name of the event, where the other log events here use
    // fixed names.
    SendEvent(LogData(logType, message));
}

void QorvmetricsEventHelper::SendIAPEvent(const analytics::IAPData& data) {
    SendEvent(data);
}

bool QorvmetricsEventHelper::IsSignedUp() {
    // The key belongs to the analytics client's own save class, so the flag is stored under the
    // client's name for it. Reading and writing must go on using the same key, or a stored sign-up
    // would no longer be found.
    return Use<Preferences>().GetBool(analytics::QorvmetricsAdapterSave::kSignUpPrefKey);
}

void QorvmetricsEventHelper::SetSignedUp(bool isSignedUp) {
    Use<Preferences>().SetBool(analytics::QorvmetricsAdapterSave::kSignUpPrefKey, isSignedUp);
}

}  // namespace od
