/*
 * Runs the app from loading to menu to gameplay and back, and carries out the requests to grant or
 * spend items that arrive as signals. Once the version check passes, loading settles the saved and
 * remote values, starts the managers and prepares a board. From then on, signals drive the level
 * flow: a board is prepared before it is started, and results are paid by sending further signals
 * that the handlers here book in the save data. The save data is shared by nearly all of these
 * steps, so their order matters.
 */
#include "app/app_manager.hpp"

#include <utility>

#include "app/common/app_log.hpp"
#include "app/common/version.hpp"
#include "app/debug/debug_panel.hpp"
#include "app/dynamic_settings.hpp"
#include "app/haptics/haptic_helper.hpp"
#include "app/lives/player_health_manager.hpp"
#include "app/localization/localization_helper.hpp"
#include "app/manager.hpp"
#include "app/remote_config.hpp"
#include "app/saves/global_save_data.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "app/time_manager_helper.hpp"
#include "binding/analytics/analytics_event_helper.hpp"
#include "binding/analytics/qorvmetrics_event_helper.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/app_info.hpp"
#include "features/piggy_bank/piggy_bank_manager.hpp"
#include "features/progressive_event/progressive_event_manager.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "gameplay/orchardrop_remote_config.hpp"
#include "gameplay/orchardrop_save_data.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/remote_config/remote_config_manager.hpp"
#include "sdk/core/time_manager.hpp"

namespace od {
namespace {

/// Stands in for the starting version of installs from before it was recorded.
constexpr std::string_view kOldestVersion = "1.0.0";
constexpr Version kFirstStagedVersion{{1, 3, 0, Version::kMissing}};
constexpr std::string_view kClassicPieceSetId = "b10f37e8-0162-4963-b26c-5c1d84464875";
constexpr float kClassicFriction = 1;
constexpr int kDarkBackgroundType = 0;

// Lets the free functions here reach a manager through the app manager, whose instance must
// therefore exist when they run.
template <class Manager>
Manager& The() {
    return AppManager::Instance()->Get<Manager>();
}

// Counts the day's sessions from zero: the first of a day stores 0, the second 1. A default date
// means that the first opening has not been recorded yet.
void CountSession() {
    if (GlobalSaveData::FirstOpenDate == DateTime()) GlobalSaveData::FirstOpenDate = sdk::TimeManager::GetUtcTime();
    // Must be read before `LastPlayedDay` is overwritten below, or each session would seem to
    // follow another of the same day.
    const bool hasPlayedToday = TimeManagerHelper::IsToday(GlobalSaveData::LastPlayedDay);
    GlobalSaveData::NthSessionOfTheDay = hasPlayedToday ? GlobalSaveData::NthSessionOfTheDay + 1 : 0;
    GlobalSaveData::LastPlayedDay = TimeManagerHelper::Today();
}

// In a first session `OnCreate` has already stored the version, so it is just logged. An empty
// version in a later session marks an install that never recorded one.
void SettleStartingVersion() {
    std::string& version = GlobalSaveData::StartingAppVersion.Edit();
    if (sdk::MarketingSDK::IsFirstSession()) {
        Log::Info("New User. Starting App Version: {}", version);
    } else if (version.empty()) {
        version = kOldestVersion;
        Log::Info("Old User. Set new version as {}", version);
    } else {
        Log::Info("Old User. Starting App Version: {}", version);
    }
}

void OverrideRemoteValuesForEarlyPlayers() {
    const auto version = Version::Parse(*GlobalSaveData::StartingAppVersion);
    // A version that cannot be parsed leaves the remote values as they are.
    if (!version) return;
    Log::Info("Starting App Version: {} - OverrideRemoteValues: {}", *GlobalSaveData::StartingAppVersion,
              RemoteConfig::OverrideRemoteValues ? "True" : "False");
    if (*version >= kFirstStagedVersion || !RemoteConfig::OverrideRemoteValues) return;
    Log::Info("Overriding Remote Values");
    OrchardropRemoteConfig::IsStagedLevelActive = false;
    OrchardropRemoteConfig::Friction = kClassicFriction;
    OrchardropRemoteConfig::NewGamePieceDataType = kClassicPieceSetId;
}

void SetDarkModeDefault() {
    // The exchange sets the flag and yields its old value, so the default is applied once and a
    // later choice by the player is not overwritten.
    if (std::exchange(GlobalSaveData::IsDarkModeSet, true)) return;
    GlobalSaveData::IsDarkModeEnabled = OrchardropRemoteConfig::GameplayBackgroundType == kDarkBackgroundType;
    Send<ChangeDarkModeState>(GlobalSaveData::IsDarkModeEnabled);
}

/// Given before the managers start, so that they and the first events already see the player's gold.
void GiveStartingGold() {
    // The marker tells gold that was never set from gold spent down to zero, which must not be
    // refilled at the next start.
    if (GlobalSaveData::Gold.Amount() != GlobalSaveData::kGoldNeverSet) return;
    GlobalSaveData::Gold.SetAmount(std::max(OrchardropRemoteConfig::StartingGold, 0));
    QorvmetricsEventHelper::UpdateUserData();
}

/// Reports the saved board as a failed level and clears its counters.
void WriteOffLevel() {
    QorvmetricsEventHelper::SendLevelFailEvent({.levelTime = OrchardropSaveData::levelTime,
                                                .createdFruits = OrchardropSaveData::createdFruits,
                                                .isWatermelonMerged = OrchardropSaveData::isWatermelonMerged,
                                                .score = OrchardropSaveData::lastScore});
    // Comes after the report, which reads the same counters.
    OrchardropSaveData::ResetLevelDependedData();
}

// Only asks for the life to be taken. `OnConsumableConsumed` does the booking, and the level
// starts whatever the outcome.
void TakeLife() {
    Send<ConsumableConsumed>(ConsumableRewardSignalMeta::Unanimated({ConsumableItemType::Health, 1}),
                             {DiffReason::level_start, DiffReasonAction::level_started});
}

// Expects a board from `PrepareGameplay`; callers either prepare one just before or use the one
// left ready for the menu.
void StartPreparedLevel() {
    const auto& event = The<ProgressiveEventManager>();
    The<GameplayController>().StartGameplay(
        {event.IsAnyEventActive() ? event.CurrentMissionType() : ProgressiveEventMissionType::None});
}

void GiveEarnedGold(const GameplayResultData& result, const DiffInfo& diff) {
    EarnAndConfirm({{ConsumableItemType::Gold, GlobalSaveData::Gold.GetAddableAmount(result.gold.amount)}}, diff);
}

// The count type decides what the amount means: a span of unlimited lives or a number of lives.
// Other count types are refused.
bool GrantLives(const RewardData& reward, const DiffInfo& diff) {
    auto& lives = The<PlayerHealthManager>();
    if (reward.countType == CountType::Infinite) return lives.OnRequestInfinitePlayerHealth(reward.amount, diff);
    return reward.countType == CountType::Amount && lives.RenewPlayerHealth(reward.amount, diff);
}

/// Amounts come from remote values, and a negative one would turn a grant into a spend or a spend into a grant,
/// unannounced, even below zero.
template <class ItemType>
bool IsNegative(std::string_view request, int amount, ItemType item) {
    if (amount >= 0) return false;
    Log::Warning("Skipping a {} of {} {}", request, amount, EnumName(item));
    return true;
}

// For lives, `onResult` hears true or false. For other items it is called only after something was
// added, so a refused grant passes in silence and a caller must not wait for a false.
void OnConsumableEarned(const ConsumableRewardSignalMeta& meta, const DiffInfo& diff,
                        const std::function<void(bool)>& onResult) {
    const ConsumableRewardData& reward = meta.rewardData;
    const bool isNegative = IsNegative("grant", reward.amount, reward.itemType);
    if (reward.itemType == ConsumableItemType::Health) {
        const bool granted = !isNegative && GrantLives(reward, diff);
        if (onResult) onResult(granted);
        return;
    }
    if (isNegative) return;
    const bool isGold = reward.itemType == ConsumableItemType::Gold;
    // Gold is exempt from this check and is added as a plain amount whatever its count type.
    if (!isGold && reward.countType != CountType::Amount) {
        AppLog::Error(fmt::format("Only lives can be unlimited; skipping a grant of {}", EnumName(reward.itemType)));
        return;
    }
    const int added = SaveDataExtensions::GetConsumableItem(reward.itemType).Add(reward.amount, diff);
    // `added` is what the item really took in, which may differ from the request; with nothing
    // added, neither the callback nor the piggy bank hears of it.
    if (added < 1) return;
    if (onResult) onResult(true);
    // The piggy bank is fed by what was added, not by what was asked: if a grant of 50 adds 30, it
    // is told 30.
    if (isGold && diff.diffReason == DiffReason::level_end) The<PiggyBankManager>().AddLevelEndAmount(added);
}

void OnConsumableConsumed(const ConsumableRewardSignalMeta& meta, const DiffInfo& diff) {
    if (IsNegative("spend", meta.rewardData.amount, meta.rewardData.itemType)) return;
    ConsumableItem& item = SaveDataExtensions::GetConsumableItem(meta.rewardData.itemType);
    // Listeners hear of the spend only if the item could cover it; a refused one sends nothing.
    if (item.Use(meta.rewardData.amount, diff)) Send<ConsumableConsumedGiven>(meta, diff);
}

void OnProgressEarned(const ProgressSignalMeta& meta, const DiffInfo& diff) {
    if (IsNegative("grant", meta.amount, meta.progressItemType)) return;
    switch (meta.progressItemType) {
        case ProgressItemType::Level:
        case ProgressItemType::Star:
        case ProgressItemType::Fruit:
        case ProgressItemType::ProgressLevel:
            if (SaveDataExtensions::GetProgressItem(meta.progressItemType).Add(meta.amount, diff) > 0) {
                // The signal passes on the request, so its amount is the one asked for and not
                // necessarily the one added.
                Send<ProgressEarnedGiven>(meta, diff);
            }
            break;
        case ProgressItemType::ProgressiveFruit:
            // This progress belongs to the running event and is kept by its manager, not booked as
            // a progress item here.
            The<ProgressiveEventManager>().AddInGameProgressAndCheck(meta.amount);
            break;
        default: break;
    }
}

}  // namespace

// Listeners are registered first, so that a signal sent during the rest of the start finds them.
// `LoadingFinished` hangs on the version check, which keeps the app in its loading state until
// that has passed.
void AppManager::OnCreate() {
    Listen<VersionCheckPassed>([this] { LoadingFinished(); });
    ListenForItemRequests();
    ListenForLevelFlow();
    Listen<ChangeHapticState>([this](bool on) { ActivateHaptic(on); });
    QorvmetricsEventHelper::Initialize();
    AnalyticsEventHelper::Initialize();
    CountSession();
    // Not left to the end of loading: a first session that is closed before then must not pass for an old install.
    if (sdk::MarketingSDK::IsFirstSession()) GlobalSaveData::StartingAppVersion = std::string(AppVersion());
    AppLog::SetLogLevel(sdk::SDKLog::Level());
}

void AppManager::ListenForItemRequests() {
    Listen<ConsumableEarned>(&OnConsumableEarned);
    Listen<ConsumableConsumed>(&OnConsumableConsumed);
    Listen<ProgressEarned>(&OnProgressEarned);
    Listen<CurrentProgressiveEventGameData>([this](const GameplayProgressiveEventData& data, const DiffInfo& /*diff*/) {
        Get<ProgressiveEventManager>().AddAmountAndCheckProgress(data);
    });
}

void AppManager::ListenForLevelFlow() {
    Listen<StartGameplay>([this] { OnStartGameplay(); });
    Listen<ResetLevel>([this] { ResetCurrentLevel(); });
    Listen<GameplayFinished>(
        [this](bool isSuccess, const GameplayResultData& result) { OnGameplayFinished(isSuccess, result); });
    Listen<GameFailed>([] { GlobalSaveData::isGameplayFinished = true; });
    Listen<FailToHome>([this] { OnFailToHome(); });
    // A retry has to prepare its own board. `StartGameplay` does not, since loading and the ways
    // back to the menu leave one ready.
    Listen<RetryGame>([this] {
        PrepareGameplay();
        OnStartGameplay();
    });
    Listen<KeepPlayingTheGame>([this] { Get<GameplayController>().ReturnFromFail(); });
    Listen<GameSuccessNextLevel>([this] { OnSuccessToNextLevel(); });
    Listen<GameSuccessHome>([this] { OnSuccessToHome(); });
}

void AppManager::OnStart() {
    // A time scale of zero halts game time while the panel is open; closing it sets the scale to
    // 1, whatever it was before.
    Listen(Use<DebugPanel>().VisibilityChanged, [](bool visible) { Time::SetScale(visible ? 0 : 1); });
    LocalizationHelper::Initialize();
    ChangeCurrentAppState(AppState::Loading);
    TimeManagerHelper::Instance()->StartMidnightTimer();
    // The last session may have ended inside a level.
    if (!GlobalSaveData::isGameplayFinished) GlobalSaveData::isGameplayFinished = true;
    GlobalSaveData::Initialize(_itemWatch);
    HapticHelper::Init();
}

void AppManager::OnQuit() {
    GlobalSaveData::LastPlayedDay = sdk::TimeManager::GetSystemTime();
    // Drops the watch that `OnStart` handed to the save data.
    _itemWatch.Clear();
}

void AppManager::OnDestroy() {
    QorvmetricsEventHelper::Dispose();
    AnalyticsEventHelper::Dispose();
    LocalizationHelper::Dispose();
}

// The order matters. The starting version must be settled before the overrides compare it, and the
// overrides must be in place before the managers read their remote values. Dark mode and gold take
// their defaults from remote values, so they wait until loading is done.
void AppManager::LoadingFinished() {
    // A version check that passes again must not start the managers a second time.
    if (IsLoadingFinished()) return;
    Engine::Current().SetTargetFrameRate(RemoteConfig::TargetFrameRate);
    SettleStartingVersion();
    OverrideRemoteValuesForEarlyPlayers();
    SetDarkModeDefault();
    GiveStartingGold();
    SetRemoteValues();
    Send<RemoteConfigFetched>();
    if (auto* remoteConfig = sdk::MarketingSDK::RemoteConfig()) remoteConfig->SetLoadingCompleted();
    Get<DynamicSettings>().Initialize(RemoteConfig::PerformanceMinFPS, 0);
    ChangeCurrentAppState(AppState::Menu);
    // A level that an earlier session left as failed is reported and cleared here, before a new
    // board is prepared over its data.
    if (OrchardropSaveData::levelFail) WriteOffLevel();
    PrepareGameplay();
}

void AppManager::SetRemoteValues() const {
    std::vector<IManager*> managers;
    // The managers are gathered before any of them runs, so one that adds components while
    // starting cannot disturb the walk through the tree. Managers on inactive nodes are left out.
    for (Component* component : GetNode().GetAllInChildren<Component>()) {
        auto* manager = dynamic_cast<IManager*>(component);
        if (manager && component->GetNode().IsActive()) managers.push_back(manager);
    }
    // One feature that trips over its remote values must not keep the player on the loading screen.
    for (IManager* manager : managers)
        RunLogged("OnRemoteConfigLoaded", [manager] { manager->OnRemoteConfigLoaded(); });
    // A separate pass, so that each manager has its remote values before the first one initialises
    // and may turn to another.
    for (IManager* manager : managers) RunLogged("Initialize", [manager] { manager->Initialize(); });
}

void AppManager::ChangeCurrentAppState(AppState state) {
    // Copies are sent, since a listener may change the state again before the others have heard.
    const AppState previous = std::exchange(_currentAppState, state);
    _previousAppState = previous;
    Send<AppStateChanged>(previous, state);
}

void AppManager::ActivateHaptic(bool on) const {
    HapticHelper::SetHapticStatus(on);
}

// Does more than answer: it marks the run as started with unlimited lives and notifies those who
// watch the lives. Call it when a run is about to start, not as a mere query.
bool AppManager::CanStartGamePlay() const {
    GlobalSaveData::Health.IsGameplayStartedWithUnlimitedHealth = true;
    GlobalSaveData::Health.PropertyChanged.Raise();
    return true;
}

void AppManager::PrepareGameplay() const {
    Get<GameplayController>().PrepareGameplay();
}

// Uses the board prepared earlier. The app is in its gameplay state before the life is requested
// and the level begins, so listeners to either already see that state.
void AppManager::OnStartGameplay() {
    CanStartGamePlay();
    GlobalSaveData::isGameplayFinished = false;
    ChangeCurrentAppState(AppState::Gameplay);
    TakeLife();
    StartPreparedLevel();
}

// The app stays in its gameplay state, so no state change is sent. The finished run's rewards go
// first, and the new run costs a life of its own, after the win gave back the one used.
void AppManager::OnSuccessToNextLevel() const {
    Send<InstantRunRewards>();
    TakeLife();
    PrepareGameplay();
    StartPreparedLevel();
}

void AppManager::ResetCurrentLevel() {
    GlobalSaveData::isGameplayFinished = false;
    ChangeCurrentAppState(AppState::Gameplay);
    // The write-off reports from the save data, so the running level is saved first; otherwise the
    // report would show the figures of an older save. There may be no current level.
    if (auto* level = Get<GameplayController>().CurrentLevel()) level->SaveLevel();
    WriteOffLevel();
    PrepareGameplay();
    // A reset takes no life, unlike the other ways to start a level.
    StartPreparedLevel();
}

void AppManager::OnGameplayFinished(bool isSuccess, const GameplayResultData& result) {
    // Kept for a failed level too, because `OnFailToHome` pays its gold from here once the player
    // leaves.
    _lastGameplayResultData = result;
    // Nothing is paid yet on a failure, as the player may still choose to play on.
    if (!isSuccess) return;
    const DiffInfo diff{DiffReason::level_end, DiffReasonAction::level_end_success};
    Get<PlayerHealthManager>().GiveBackUsedHealthInGame(diff);
    Send<ProgressEarned>({ProgressItemType::Level, 1}, diff);
    Send<ProgressEarned>({ProgressItemType::Star, result.progress.amount}, diff);
    GiveEarnedGold(result, diff);
    // The amount is granted as unlimited lives, so it reaches `GrantLives` as a span and not as a
    // number of lives.
    EarnAndConfirm({{ConsumableItemType::Health, result.health.amount, CountType::Infinite}}, diff);
    EarnAndConfirm({{ConsumableItemType::SkipItTicket, result.skipItTicket.amount}}, diff);
    Send<CurrentProgressiveEventGameData>(result.progressiveEvent,
                                          {DiffReason::level_end, DiffReasonAction::progressive_event_fill_bar});
}

// Pays the gold held back when the level failed, then reports and clears the board before
// preparing the next, so that the new one does not start with the old counters.
void AppManager::OnFailToHome() {
    GiveEarnedGold(_lastGameplayResultData, {DiffReason::level_end, DiffReasonAction::level_end_failed});
    WriteOffLevel();
    PrepareGameplay();
    ReturnToMenu(ReturnToMainMenuState::Fail);
}

// Unlike a failure, this pays nothing itself, since `OnGameplayFinished` has already sent the
// grants for a win. The next board is prepared last, after the menu has been announced.
void AppManager::OnSuccessToHome() {
    GlobalSaveData::isGameplayFinished = true;
    Send<EnqueueRunRewards>();
    ReturnToMenu(ReturnToMainMenuState::Win);
    Send<NotificationPermissionRequest>();
    PrepareGameplay();
}

// The level is neither reported nor replaced, and no finished flag is set, so a pause does not
// count as an end.
void AppManager::OnPauseGameplay() {
    Get<GameplayController>().ReturnToMenu();
    ReturnToMenu(ReturnToMainMenuState::ReturnMenu);
}

void AppManager::ReturnToMenu(ReturnToMainMenuState state) {
    // The state changes first, so that whoever reacts to the return finds the app in the menu
    // already.
    ChangeCurrentAppState(AppState::Menu);
    Send<ReturnToMainMenu>(state);
    Send<EnqueueRunRewards>();
}

}  // namespace od
