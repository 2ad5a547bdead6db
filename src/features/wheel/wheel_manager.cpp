/*
 * Decides when the wheel may be spun, pays the rewards and keeps one saved wheel for free spins
 * and one for rewarded ones. Loading the remote values restores both wheels, and Initialize then
 * finds the first state. GiveReward pays and draws the next wheel before the animation has ended;
 * the state itself is worked out again when the spin finishes or is cancelled.
 */
#include "features/wheel/wheel_manager.hpp"

#include <fmt/core.h>

#include "app/common/app_log.hpp"
#include "app/common/nullable_json_parser.hpp"
#include "app/localization/localization_helper.hpp"
#include "app/signals/item_signals.hpp"
#include "features/wheel/wheel_remote_config.hpp"
#include "features/wheel/wheel_save_data.hpp"
#include "sdk/core/save/save_manager.hpp"

namespace od {
namespace {

using Save = WheelSaveData;
using SavedWheel = Save::Auto<std::optional<WheelRewardSaveItem>>;

// Countdowns end this much after the spin falls due, which gives FreeSpinTimer time to switch the
// state first.
constexpr double kCountdownSlackSeconds = 0.45;

DiffInfo Claimed(const char* reasonId, std::optional<std::int64_t> step = {}) {
    return {DiffReason::wheel, DiffReasonAction::wheel_claimed, reasonId, step};
}

/// A wheel that was drawn stays until it is spun, whatever has become of its list.
void Resume(const WheelList& list, Save::Auto<int>& index, SavedWheel& current) {
    // The list may have become shorter since the index was saved.
    index = list.Wrap(index);
    if (!*current || !WheelSpinController::CanSpin(**current)) current = list.Prepare(index);
}

void Advance(const WheelList& list, Save::Auto<int>& index, SavedWheel& current) {
    index = list.Wrap(index + 1);
    current = list.Prepare(index);
}

}  // namespace

void WheelManager::OnCreate() {
    Listen<WheelSpinUIStarted>([this] { _isSpinning = true; });
    Listen<WheelSpinUIFinished>([this] { OnSpinFinished(); });
}

void WheelManager::OnRemoteConfigLoaded() {
    using Parser = NullableJsonParser<WheelList>;
    const WheelDefaultSO defaults = WheelDefaultSO::Load();
    _freeRewards = Parser::Parse(WheelRemoteConfig::WheelFreeRewardsListJson, "WheelFreeRewardsListJson")
                       .value_or(defaults.freeRewards);
    _rvRewards =
        Parser::Parse(WheelRemoteConfig::WheelRvRewardsListJson, "WheelRvRewardsListJson").value_or(defaults.rvRewards);
    // After these two calls both saved wheels hold a value, on which CurrentFreeReward and
    // CurrentRvReward rely.
    Resume(_freeRewards, Save::freeSpinClaimIndex, Save::currentFreeReward);
    Resume(_rvRewards, Save::rvSpinClaimIndex, Save::currentRvReward);
    sdk::SaveManager::SaveClass<WheelSaveData>();
}

void WheelManager::Initialize() {
    Send<AddUnlockable>(this);
    CalculateSpinState(false);
}

bool WheelManager::Locked() const {
    return !Save::unlocked;
}

bool WheelManager::Available() const {
    return WheelRemoteConfig::WheelAvailable;
}

std::optional<UnlockConditionsToBeOrd> WheelManager::UnlockConditions() const {
    return UnlockConditionsToBeOrd::FromJson(WheelRemoteConfig::WheelUnlockConditionsJson);
}

void WheelManager::Unlock() {
    Save::unlocked = true;
    Send<LockChanged>(this);
    CalculateSpinState(true);
}

void WheelManager::Lock() {
    Save::unlocked = false;
    CalculateSpinState(true);
}

const WheelRewardSaveItem& WheelManager::CurrentFreeReward() const {
    // Throws when no wheel is saved, so OnRemoteConfigLoaded must have run.
    return Save::currentFreeReward->value();
}

const WheelRewardSaveItem& WheelManager::CurrentRvReward() const {
    return Save::currentRvReward->value();
}

DateTime WheelManager::NextFreeSpinDate() const {
    return Save::lastFreeSpinDate->AddHours(WheelRemoteConfig::FreeWheelSpinHours);
}

DateTime WheelManager::CountdownDate() const {
    return NextFreeSpinDate().AddSeconds(kCountdownSlackSeconds);
}

WheelSpinState WheelManager::DueState() const {
    using enum WheelSpinState;
    // The class name is needed: using enum brings in an enumerator Locked that hides the method.
    if (WheelManager::Locked()) return Locked;
    // Tested before the rewarded spins, so a free spin that is due takes precedence over them.
    if (sdk::TimeManager::GetSystemTime() >= NextFreeSpinDate()) return FreeSpinAvailable;
    return Save::todaysRvSpinCount < WheelRemoteConfig::RvWheelMaxSpinCount ? RvSpinAvailable : NotAvailable;
}

void WheelManager::CalculateSpinState(bool announce) {
    _spinState = DueState();
    if (_spinState == WheelSpinState::FreeSpinAvailable) {
        // The count starts over when a free spin falls due, not at midnight.
        Save::todaysRvSpinCount = 0;
    } else if (_spinState != WheelSpinState::Locked) {
        // Replaces a timer that is already waiting, so that only one ever announces the free spin.
        Restart(_freeSpinTimerRoutine, FreeSpinTimer());
    }
    if (announce) Send<WheelSpinStateChanged>(_spinState);
}

Routine WheelManager::FreeSpinTimer() {
    // By the device's clock, like the countdowns: frames stand still while the game is in the background.
    do {
        // Waits at least one frame, so the timer never recalculates from within the call that
        // started it.
        co_await NextFrame();
    } while (sdk::TimeManager::GetSystemTime() < NextFreeSpinDate());
    // During a spin the state stays as it is; OnSpinFinished or CancelSpin brings it up to date.
    if (!_isSpinning) CalculateSpinState(true);
}

int WheelManager::GiveReward() {
    const bool isFree = IsFreeSpinAvailable();
    const bool canSpin = isFree || _spinState == WheelSpinState::RvSpinAvailable;
    if (!canSpin) AppLog::Error(fmt::format("Can't spin the wheel while in the state {}!", EnumName(_spinState)));
    // Must precede the spending below, which replaces the saved wheel with the next one. It also
    // runs when no spin is allowed: the caller still gets an index, but nothing is paid or spent.
    _spinController.CalculateReward(isFree ? CurrentFreeReward() : CurrentRvReward());
    if (canSpin) {
        const ConsumableRewardSignalMeta meta{_spinController.SelectedPiece().value().ToRewardData()};
        Send<ConsumableEarned>(meta, isFree ? SpendFreeSpin() : SpendRvSpin(), nullptr);
    }
    return _spinController.RewardIndex();
}

DiffInfo WheelManager::SpendFreeSpin() {
    Save::lastFreeSpinDate = sdk::TimeManager::GetSystemTime();
    Advance(_freeRewards, Save::freeSpinClaimIndex, Save::currentFreeReward);
    return Claimed("spin");
}

DiffInfo WheelManager::SpendRvSpin() {
    ++Save::todaysRvSpinCount;
    Advance(_rvRewards, Save::rvSpinClaimIndex, Save::currentRvReward);
    // Read after the increment, so the first rewarded spin reports step 1.
    return Claimed("rv_spin", *Save::todaysRvSpinCount);
}

void WheelManager::CancelSpin() {
    _isSpinning = false;
    // The free spin may have fallen due during the advert.
    if (DueState() != _spinState) CalculateSpinState(true);
}

void WheelManager::OnSpinFinished() {
    _isSpinning = false;
    CalculateSpinState(true);
    const auto& piece = _spinController.SelectedPiece();
    // Nothing was selected, so there is nothing to show. The items themselves were already sent as
    // ConsumableEarned in GiveReward.
    if (!piece) return;
    Send<RewardGiven>(LocalizationHelper::GetWheelTranslation("Wheel"),
                      std::vector<ConsumableRewardSignalMeta>{{piece->ToRewardData()}}, Claimed("spin"));
}

}  // namespace od
