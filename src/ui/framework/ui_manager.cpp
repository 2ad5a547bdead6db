/*
 * Opens screens in answer to signals by two paths: some go straight to `_uiFrame`, others become
 * requests that a process queue runs later. A queued request passes from `RequestPopup` into an
 * execute callback, is sent to the queue as a signal, and comes back through `OpenQueuedPopup`,
 * which calls `complete` when the window has closed or need not open. Both paths depend on
 * `_appState`, and `_isChangingState` holds back queued work while a change of state is closing
 * screens. `CreateScreens` has to run before the app enters a state that shows a screen, because
 * the handlers use `_uiFrame` directly.
 */
#include "ui/framework/ui_manager.hpp"

#include <algorithm>

#include "app/app_manager.hpp"
#include "app/common/version.hpp"
#include "app/lives/player_health_manager.hpp"
#include "app/remote_config.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "app/signals/ui_signals.hpp"
#include "app/sprites/sprite_database.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/app_info.hpp"
#include "features/chests/opening_chest_popup_properties.hpp"
#include "features/store/store_popup_properties.hpp"
#include "features/tournament/tournament_joinable_popup_properties.hpp"
#include "features/tournament/tournament_manager.hpp"
#include "features/tournament/tournament_save_data.hpp"
#include "features/wheel/wheel_reward_popup_properties.hpp"
#include "gameplay/gameplay_signals.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/managers/ads/ad_manager.hpp"
#include "ui/framework/queues/forced_popup_manager.hpp"
#include "ui/framework/queues/gameplay_process_queue.hpp"
#include "ui/framework/queues/menu_process_queue.hpp"
#include "ui/framework/queues/reward_manager.hpp"
#include "ui/framework/screens/ui_settings.hpp"
#include "ui/screens/boosters/buy_booster_popup_properties.hpp"
#include "ui/screens/common/save_notice_popup.hpp"
#include "ui/screens/gameplay/gameplay_process_enqueuer.hpp"
#include "ui/screens/level_end/fail_leaderboard_popup_properties.hpp"
#include "ui/screens/rate_us/native_rate_us_popup.hpp"
#include "ui/screens/rewards/reward_popup_properties.hpp"
#include "ui/screens/settings/settings_popup_properties.hpp"
#include "ui/screens/unlocks/unlock_popup_properties.hpp"

namespace od {
namespace {

constexpr float kStageFadeSeconds = 0.25f;
/// The stretch of a later progress level, in per cent, in which a rating that was missed is asked for.
constexpr float kLateRatingFrom = 10;
constexpr float kLateRatingTo = 25;

const PlayerHealthManager& Lives() {
    return AppManager::Instance()->Get<PlayerHealthManager>();
}

/// A version that cannot be read never locks the player out.
bool IsUpdateRequired() {
    const std::string& requiredText = RemoteConfig::ForceUpdateBuildVersion;
    // An empty setting means that no version is demanded, so it returns before the warning below
    // could be logged.
    if (requiredText.empty()) return false;
    const auto required = Version::Parse(requiredText);
    const auto installed = Version::Parse(AppVersion());
    // The comparison is strict: an installed version equal to the required one passes.
    if (required && installed) return *installed < *required;
    Log::Warning("Ignoring ForceUpdateBuildVersion \"{}\": it cannot be compared with {}", requiredText, AppVersion());
    return false;
}

// The level is compared one up, so a setting of 3 matches `progressLevel` 2. With a threshold of
// 50, that level is due from an amount of 0.5 onwards. Level 3 and later ones are due between 10
// and 25 per cent, both ends excluded: 0.12 is due, 0.25 is not.
bool IsRatingDue(int progressLevel, float normalizedAmount) {
    const float percent = normalizedAmount * 100;
    // Widened first, so that adding one cannot overflow at the largest int.
    const std::int64_t number = std::int64_t{progressLevel} + 1;
    const int levelToShow = PreratingPopupRemoteConfigs::GameplayProgressLevelToShow;
    if (number == levelToShow) {
        return percent >= static_cast<float>(PreratingPopupRemoteConfigs::GameplayProgressAmountPercentage);
    }
    return number > levelToShow && percent > kLateRatingFrom && percent < kLateRatingTo;
}

}  // namespace

void UIManager::OnCreate() {
    SpriteDatabase::Initialize();
    Listen<AppStateChanged>([this](AppState, AppState state) { OnAppStateChanged(state); });
    Node& node = GetNode();
    node.Add<MenuProcessQueueManager>();
    node.Add<GameplayProcessQueueManager>();
    node.Add<GameplayProcessEnqueuer>();
    node.Add<RewardManager>();
    // Passed as a function, so the flag is read when the manager asks and not at the moment the
    // component is added.
    node.Add<ForcedPopupManager>([]() -> bool { return TournamentSaveData::isFirstTime; });
}

void UIManager::OnDestroy() {
    SpriteDatabase::Dispose();
}

void UIManager::CreateScreens(const UISettings& settings) {
    // The frame comes before the listeners. `ListenForMenuPopups` may enqueue save notices at
    // once, and that already looks up their screen in the frame.
    _uiFrame = settings.CreateUIInstance(GetNode());
    ListenForFlow();
    ListenForWindows();
    ListenForMenuPopups();
    // Sent last, so whoever answers it by asking for a popup finds the handlers in place.
    Send<AllUIInstancesCreated>();
}

template <class S>
void UIManager::OpenOn(ScreenId id) {
    // The handler takes no arguments and passes no properties, so this suits windows that need
    // nothing from the signal. Those that do have a listener of their own below.
    Listen<S>([this, id] { _uiFrame->OpenWindow(id); });
}

void UIManager::ListenForFlow() {
    Listen<LoadingFinished>([this] { OnLoadingFinished(); });
    // The gameplay queue is told to run while the action rests and to stop as soon as it resumes,
    // which keeps its popups out of active play.
    Listen<GameplayActionStopped>([] { Send<RunGameplayProcess>(); });
    Listen<GameplayActionStarted>([] { Send<StopGameplayProcess>(); });
    Listen<StageUnlockedAnimStart>([this] { _uiFrame->FadeOut(kStageFadeSeconds); });
    Listen<StageUnlockedAnimEnd>([this] { _uiFrame->FadeIn(kStageFadeSeconds); });
    Listen<EnqueuePopupToGameplayProcessQueue>(std::bind_front(&UIManager::EnqueueGameplayPopup, this));
    Listen<GameProgressChanged>([](int level, int, float normalizedAmount) {
        if (IsRatingDue(level, normalizedAmount)) NativeRateUsPopup::Show();
    });
    Listen<BlockUserInput>([this](const std::string& id, bool block) {
        if (block) {
            // Every request adds an entry, even under an id that is already held. If "a" blocks
            // twice and is released once, one entry is left and input stays off.
            _blockIds.push_back(id);
        } else if (const auto held = std::ranges::find(_blockIds, id); held != _blockIds.end()) {
            // Removes one entry, not every entry with this id. A release for an id that holds
            // nothing falls through without effect.
            _blockIds.erase(held);
        }
        RefreshInputBlock();
    });
    Listen<ForceResetBlockUserInput>([this] {
        // Drops every hold, whoever took it. A holder that releases its id afterwards finds no
        // entry, and nothing changes.
        _blockIds.clear();
        RefreshInputBlock();
    });
}

void UIManager::ListenForWindows() {
    using enum ScreenId;
    OpenOn<PlayerNoHealth>(MoreLivesPopup);
    OpenOn<StoreOutOfStock>(StoreOutOfStockPopup);
    OpenOn<OpenGamePiecesTutorialPopup>(GamePiecesTutorialPopup);
    OpenOn<OpenShopPopup>(ShopPopup);
    OpenOn<LevelStartedEmpty>(StartWithPieceRewardedPopup);

    Listen<ButtonClicked>([this](CustomButtonType type) { OnButtonClicked(type); });
    Listen<GameplayStateChanged>([this](GameplayState, GameplayState state) {
        // These two outcomes open a window at once, without the gameplay queue. `OpenInLevel` is
        // written around that and lets such popups close first.
        if (state == GameplayState::Fail) _uiFrame->OpenWindow(FinishFailRedirectPopup);
        if (state == GameplayState::Success) _uiFrame->OpenWindow(LevelSuccessOption1);
    });
    Listen<WheelRewardGiven>([this](const WheelPieceSaveItem& reward) {
        _uiFrame->OpenWindow(WheelRewardPopup, WheelRewardPopupProperties(reward));
    });
    Listen<NotEnoughConsumable>([this](const std::string& from, ConsumableItemType item, int amount) {
        _uiFrame->OpenWindow(StorePopup, StorePopupProps(from, static_cast<int>(item), amount));
    });
    Listen<OpenStorePopup>([this](const std::string& from, int reason, int amount) {
        _uiFrame->OpenWindow(StorePopup, StorePopupProps(from, reason, amount));
    });
    Listen<OpenChestInstant>(
        [this](ChestType chest) { _uiFrame->OpenWindow(OpeningChestPopup, OpeningChestPopupProperties(chest)); });
    Listen<CloseLevelFail>([this] {
        // With a life left, or unlimited ones, the player gets the same popup as on the Fail
        // state; otherwise the one for being out of lives.
        _uiFrame->OpenWindow(Lives().PlayerHasHealthOrUnlimited() ? FinishFailRedirectPopup
                                                                  : FinishFailOutOfLivesPopup);
    });
    Listen<OpenAdBreakPopup>([this] {
        const auto* ads = sdk::MarketingSDK::Ads();
        // `Ads()` may give null, and the break is skipped unless an interstitial is ready to
        // follow it.
        if (ads && ads->IsInterstitialAvailable()) _uiFrame->OpenWindow(AdBreakPopup);
    });
    Listen<InternetStateChanged>([this](bool connected) {
        // The connection may be reported lost several times in a row; the check keeps one popup
        // from being opened over itself.
        if (!connected && !_uiFrame->IsScreenOpened(ConnectionRequiredPopup))
            _uiFrame->OpenWindow(ConnectionRequiredPopup);
    });
    Listen<ShowBuyBoosterPopup>([this](Booster booster, int amount) {
        _uiFrame->OpenWindow(BuyBoosterPopup, BuyBoosterPopupProperties(booster, amount));
    });
    Listen<OpenNewPieceSetUnlockedPopup>(
        [this](Sprite sprite) { _uiFrame->OpenWindow(NewSetUnlockedPopup, NewSetUnlockedPopupProperties(sprite)); });
    Listen<OpenLeaderboardPopup>(
        [this] { _uiFrame->OpenWindow(FinishFailLeaderboardPopup, FailLeaderboardPopupProperties(true)); });
}

void UIManager::ListenForMenuPopups() {
    using Metas = std::vector<ConsumableRewardSignalMeta>;
    using Priority = MenuProcessPriority;
    // From here on the popups wait for their turn in the menu queue. The priority says which kind
    // of turn, and the properties are wrapped by `Share` because the request and the queue both
    // hold on to them.
    Listen<RewardGiven>([this](const std::string& title, const Metas& metas, const DiffInfo& diff) {
        EnqueuePopupToMenuProcessQueue(Priority::MenuRewards, ScreenId::GenericRewardPopup,
                                       Share(RewardPopupProperties(title, metas, diff)));
    });
    Listen<PiggyRewardGiven>([this](const std::string& title, const Metas& metas, const DiffInfo& diff) {
        EnqueuePopupToMenuProcessQueue(Priority::Popups, ScreenId::PiggyBreakPopup,
                                       Share(RewardPopupProperties(title, metas, diff)));
    });
    Listen<ChestToBeOpened>([this](ChestType chest) {
        EnqueuePopupToMenuProcessQueue(Priority::ChestPopup, ScreenId::OpeningChestPopup,
                                       Share(OpeningChestPopupProperties(chest)));
    });
    Listen<OpenBundlePopup>([this](int offerIndex, const std::string& from) {
        // Outside the menu the offer is dropped, not kept for later.
        if (_appState != AppState::Menu) return;
        EnqueuePopupToMenuProcessQueue(Priority::Popups, ScreenId::StoreBundlePopup,
                                       Share(StoreBundlePopupProperties(offerIndex, from)));
    });
    Listen<NotificationPermissionRequestAccepted>(
        [this] { EnqueuePopupToMenuProcessQueue(Priority::Popups, ScreenId::NotificationPermissionRequestPopup); });
    Listen<ProfileCreationActivated>(
        [this] { EnqueuePopupToMenuProcessQueue(Priority::Popups, ScreenId::ProfileCreatePopup); });
    Listen<PurchaseIAPProductSucceeded>([this] {
        // A purchase made outside the menu is confirmed at once; in the menu its popup takes its
        // turn with the others.
        if (_appState != AppState::Menu) return _uiFrame->OpenWindow(ScreenId::PurchaseCompletedPopup);
        EnqueuePopupToMenuProcessQueue(Priority::Popups, ScreenId::PurchaseCompletedPopup);
    });
    Listen<OpenForcedPopup>(std::bind_front(&UIManager::OnForcedPopup, this));

    // What went wrong with the saves before the screens existed is told as well.
    const auto tellOfSaves = [this](const sdk::SaveNotice& notice) {
        EnqueuePopupToMenuProcessQueue(Priority::Popups, ScreenId::SaveNoticePopup,
                                       Share(SaveNoticePopupProperties(notice)));
    };
    auto& saveNotices = Use<sdk::SaveNotices>();
    // Earlier notices are replayed before the subscription is made, so a notice that is already in
    // the list is not delivered by both ways.
    for (const sdk::SaveNotice& notice : saveNotices.Reported()) tellOfSaves(notice);
    Listen(saveNotices.OnReported, tellOfSaves);
}

void UIManager::OnAppStateChanged(AppState state) {
    // Stored before anything is hidden, because handlers that run as windows close compare
    // `_appState` with the state they were made in.
    _appState = state;
    // None is recorded, but the screens on show are left as they are.
    if (state == AppState::None) return;
    // The old value is kept because this method can be entered again from within `HideAll`, when a
    // closing screen changes the state.
    const bool wasChanging = std::exchange(_isChangingState, true);
    _uiFrame->HideAll(state != AppState::Loading);
    // A screen that closed may have changed the state again.
    if (_appState == AppState::Loading) {
        // Tests the current state and not the argument. Say this call is for Menu and a closing
        // screen moved the app to Gameplay: the nested call has shown the gameplay window, neither
        // branch matches here, and the menu is not put on top of it.
        _uiFrame->ShowScreen(ScreenId::LoadingWindow);
    } else if (_appState == state) {
        _uiFrame->ShowScreen(state == AppState::Menu ? ScreenId::MenuWindow : ScreenId::GameplayWindow);
        _uiFrame->ShowPanel(ScreenId::CurrencyPanel);
    }
    // Restores what was there instead of writing false. When a nested call ends, the outer change
    // is still under way and the flag has to stay true until that one ends too.
    _isChangingState = wasChanging;
}

void UIManager::OnButtonClicked(CustomButtonType type) {
    using Type = CustomButtonType;
    UIFrame& frame = *_uiFrame;
    switch (type) {
        // The settings popup is told which state it is opened in.
        case Type::Settings: return frame.OpenWindow(ScreenId::SettingsPopup, SettingsPopupProperties(_appState));
        case Type::StarFloatingButton: return frame.OpenWindow(ScreenId::StarChestPopup);
        case Type::PiggyBankFloatingButton: return frame.OpenWindow(ScreenId::PiggyBankPopup);
        case Type::LevelFloatingButton: return frame.OpenWindow(ScreenId::LevelChestPopup);
        case Type::CreateProfile: return frame.OpenWindow(ScreenId::ProfileCreatePopup);
        case Type::DailyReward: return frame.OpenWindow(ScreenId::DailyRewardPopup);
        case Type::NoAdsButton: return frame.OpenWindow(ScreenId::NoAdsPopup);
        case Type::Wheel: return frame.OpenWindow(ScreenId::WheelPopup);
        case Type::ProgressiveEvent: return frame.OpenWindow(ScreenId::ProgressiveEventChallengePopup);
        case Type::Languages: return frame.OpenWindow(ScreenId::LanguagesPopup);
        case Type::LimitedOfferFloatingButton: return frame.OpenWindow(ScreenId::LimitedOfferPopup);
        case Type::CurrencyPanelGoldHud:
            return frame.OpenWindow(ScreenId::StorePopup,
                                    StorePopupProps("currency_panel", static_cast<int>(ConsumableItemType::Gold)));
        case Type::LeaderBoardFloatingButton:
            return frame.OpenWindow(ScreenId::FinishFailLeaderboardPopup, FailLeaderboardPopupProperties(false));
        case Type::CurrencyPanelHealthHud:
            // With full or unlimited lives there is nothing to refill, so the press does nothing.
            if (Lives().IsPlayerMaxHealth() || Lives().IsPlayerUnlimitedHealth()) return;
            return frame.OpenWindow(ScreenId::MoreLivesPopup);
        case Type::TournamentFloatingButton:
            // A tournament that can still be joined gets the popup for joining, any other case the
            // tournament's own popup.
            if (!AppManager::Instance()->Get<TournamentManager>().IsTournamentJoinable()) {
                return frame.OpenWindow(ScreenId::TournamentPopup);
            }
            return frame.OpenWindow(ScreenId::TournamentJoinablePopup, TournamentJoinablePopupProperties(false));
        // Buttons without a case open nothing from here.
        default: return;
    }
}

void UIManager::OnForcedPopup(ScreenId id, const WindowPropertiesPtr& properties) {
    // Captures by reference, which holds because it is called before this method returns. What has
    // to last longer is copied further down, in `EnqueuePopupToMenuProcessQueue`.
    const auto enqueue = [&](MenuProcessPriority priority) {
        EnqueuePopupToMenuProcessQueue(priority, id, properties);
    };
    switch (id) {
        case ScreenId::DailyRewardPopup: return enqueue(MenuProcessPriority::DailyRewardPopup);
        case ScreenId::WheelPopup: return enqueue(MenuProcessPriority::WheelPopup);
        case ScreenId::LimitedOfferPopup: return enqueue(MenuProcessPriority::LimitedOfferPopup);
        case ScreenId::TournamentPopup:
        case ScreenId::TournamentJoinablePopup: return enqueue(MenuProcessPriority::UnblockedPopups);
        // Other ids are dropped without a message, so a new kind of forced popup needs a case with
        // its priority here.
        default: return;
    }
}

void UIManager::OnLoadingFinished() {
    if (IsUpdateRequired()) {
        _uiFrame->OpenWindow(ScreenId::UpdateRequiredPopup);
    } else {
        // Not sent while an update is demanded, so whatever waits for this signal does not go
        // ahead behind the popup.
        Send<VersionCheckPassed>();
    }
}

void UIManager::EnqueuePopupToMenuProcessQueue(MenuProcessPriority priority, ScreenId id,
                                               WindowPropertiesPtr properties) {
    // Asked for before the request is queued, so that a showing between now and its turn is
    // noticed. `properties` is copied here, which leaves the original to be moved into the signal
    // at the end.
    auto request = RequestPopup(id, properties);
    if (!request) return;
    const auto execute = [this, request = std::move(*request)](const Action& complete) {
        // The queue may run this while a state change is hiding screens; opening is then put off
        // until after it.
        OutsideStateChange([=, this] { OpenQueuedPopup(request, complete); });
    };
    Send<EnqueueMenuProcess>({EnumName(id), priority, execute, std::move(properties)});
}

void UIManager::EnqueueGameplayPopup(GameplayProcessPriority priority, ScreenId id,
                                     const WindowPropertiesPtr& properties) {
    auto request = RequestPopup(id, properties);
    if (!request) return;
    const auto execute = [this, request = std::move(*request)](bool isInstant, const Action& complete) {
        if (isInstant) return;
        // The level's version goes through a routine, since it may have to wait several frames
        // before the window can open.
        OutsideStateChange([=, this] { Start(OpenInLevel(request, complete)); });
    };
    Send<EnqueueGameplayProcess>({EnumName(id), priority, execute});
}

std::optional<UIManager::PopupRequest> UIManager::RequestPopup(ScreenId id, WindowPropertiesPtr properties) {
    auto* screen = _uiFrame->FindScreen(id);
    // A showing that is already up with these properties counts as the answer, and nothing is
    // queued.
    if (screen && screen->IsShowing(properties.get())) return std::nullopt;
    // An unregistered screen still yields a request, with a null `met`. `OpenQueuedPopup` then
    // logs the error and completes, so the queue moves on.
    auto met = screen ? screen->WatchShowings(properties) : nullptr;
    return PopupRequest{id, std::move(properties), std::move(met)};
}

// Both arguments are taken by value because they are used after the suspensions, when the caller's
// own copies may be gone.
Routine UIManager::OpenInLevel(PopupRequest request, Action complete) {
    // The level opens its own popups at once, its end among them: what the queue shows waits until they have closed.
    // A popup that closed just now may open the next of them as it goes.
    co_await NextFrame();
    // Reaching the menu also ends the wait. Without that, a request from a finished level would
    // hold up its queue for as long as popups are shown in the menu.
    co_await Until([this] { return _appState == AppState::Menu || !IsPopupShown(); });
    if (_appState == AppState::Menu) {
        // The level is over, so the request is completed without being shown.
        complete();
    } else {
        OpenQueuedPopup(request, complete);
    }
}

bool UIManager::IsPopupShown() const {
    return std::ranges::any_of(_uiFrame->ShownScreens(), [](const AUIScreenController* screen) {
        // The cast gives null for a screen that is not a window, a panel for instance, and such
        // screens are left out.
        const auto* window = dynamic_cast<const WindowController*>(screen);
        return window && window->IsPopup();
    });
}

// Takes one of three ways: completes at once, waits for the window's present showing to close and
// then starts over, or opens the window and completes when it has closed.
void UIManager::OpenQueuedPopup(const PopupRequest& request, const Action& complete) {
    const auto& [id, properties, met] = request;
    // Null both for an unknown id and for a screen of another kind; either way the request is
    // completed below, and the queue is not left waiting.
    auto* window = dynamic_cast<WindowController*>(_uiFrame->FindScreen(id));
    if (!window) Log::Error("The queued popup {} is not registered as a window", EnumName(id));
    // What the player opened by its button, or a request before this one, has shown what this one asks for since it
    // was made, though the queue may only come to it after that showing has closed.
    if (!window || !window->Accepts(properties) || (met && *met)) return complete();

    // Shared so that the handler can hold its own subscription and stop it from inside. The
    // pointer is captured before it is filled, but by the time the handler runs it leads to the
    // live subscription.
    const auto closing = std::make_shared<Subscription>();
    if (window->IsShown()) {
        // The screen shows something else, or is on its way out: this request is shown once it has closed, unless
        // that closing was the app leaving the state in which it was to be shown.
        *closing = Listen(window->OutTransitionFinished, [this, closing, request, complete, state = _appState] {
            // Stopped first, because this window may open and close many times and the handler is
            // meant for one closing.
            closing->Stop();
            OutsideStateChange([=, this] {
                // For example, a request waits in Menu and the app goes to Gameplay: `HideAll`
                // closes the window, `_appState` no longer equals the captured state, and the
                // request completes unshown.
                if (_appState != state) return complete();
                // Goes through every check again, since the window may have been opened anew in
                // the meantime or the request met by another showing.
                OpenQueuedPopup(request, complete);
            });
        });
        return;
    }
    *closing = Listen(window->OutTransitionFinished, [this, closing, complete] {
        // Without this, a later showing of the same window would report this request as complete a
        // second time.
        closing->Stop();
        OutsideStateChange(complete);
    });
    // Opened after subscribing, so that even a closing that happens within this call is heard.
    _uiFrame->OpenWindow(id, properties);
}

/// A change of state closes every popup. The queues must not answer that with the next one before the new state's
/// window is up and they have heard of the change themselves.
void UIManager::OutsideStateChange(Action action) {
    if (_isChangingState) {
        // Posted to run later instead of being called from within `HideAll`, where a completed
        // popup would let the queue open the next one among screens still being closed.
        Engine::Current().Post(Guard(std::move(action)));
    } else {
        action();
    }
}

void UIManager::RefreshInputBlock() {
    const bool blocked = !_blockIds.empty();
    // Passes on changes alone. With two holds, releasing the first leaves `blocked` true like the
    // frame's own state, and nothing is sent; releasing the second unblocks the frame and sends
    // false once.
    if (blocked == _uiFrame->IsUserInputBlocked()) return;
    _uiFrame->BlockUserInput(blocked);
    Send<BlockUserInputStatusChanged>(blocked);
}

}  // namespace od
