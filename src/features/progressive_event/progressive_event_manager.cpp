/*
 * Runs the collection event: picks which one is on, keeps its progress in the save, and pays for
 * completed missions. The status, step, amount and dates live in the save fields, while `_current`
 * is chosen anew from the configuration by `SetEventInfo` and `_rewards` mirrors the saved ladder.
 * Fruit comes in through the two adding methods; both let `Climb` move the state and then hand its
 * answer to `GiveReward`. `OnCreate` must come first, since it loads the lists that the later
 * choice reads.
 */
#include "features/progressive_event/progressive_event_manager.hpp"

#include <algorithm>
#include <memory>

#include "app/common/nullable_json_parser.hpp"
#include "app/signals/app_signals.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "app/signals/ui_signals.hpp"
#include "app/sprites/sprite_database.hpp"
#include "engine/core/saturating.hpp"
#include "engine/scene/engine.hpp"
#include "features/progressive_event/progressive_event_save_data.hpp"
#include "gameplay/board_features.hpp"
#include "sdk/core/identity/utils.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "sdk/core/time_manager.hpp"
#include "ui/screens/hud/in_game_notification.hpp"

namespace od {
namespace {

using Config = ProgressiveEventRemoteConfig;
using Save = ProgressiveEventSaveData;
using Status = ProgressiveEventStatus;

// A reward that is not a chest must be a consumable, as its pointer is used without a check; a
// mission without a reward gives an empty prize.
ProgressiveEventPrize PrizeOf(const ProgressiveEventMission& mission) {
    if (!mission.rewardData) return {};
    const AnyRewardData& reward = *mission.rewardData;
    const SpriteWithShadow& picture = reward.AsChest()
                                          ? SpriteDatabase::Chest().GetSprite(reward.AsChest()->chestType)
                                          : SpriteDatabase::ConsumableItem().GetSprite(reward.AsConsumable()->itemType);
    return {picture.sprite, reward->amount};
}

template <class Notification>
void Notify(const ProgressiveEventMission& mission) {
    // The banner gets its own copy of the mission, since `_current` can be replaced before it is
    // shown.
    Send<EnqueueNotification>(std::make_shared<Notification>(std::make_shared<ProgressiveEventMission>(mission)));
}

}  // namespace

void OfferChests(std::span<const ProgressiveEventMission> missions) {
    for (const ProgressiveEventMission& mission : missions) {
        if (const auto chest = mission.Chest()) Send<ChestToBeOpened>(*chest);
    }
}

void ProgressiveEventManager::OnCreate() {
    _endless = Data::Load("progressive_event/ProgressiveEventEndless").As<ProgressiveEndlessEventInfoList>();
    _specials = Data::Load("progressive_event/ProgressiveEventSpecial").As<std::vector<ProgressiveEventSpecial>>();
    _current = _endless.infos.front();
    if (auto saved = NullableJsonParser<decltype(_rewards)>::Parse(*Save::currentRewardsJson, "saved event rewards")) {
        _rewards = std::move(*saved);
    }

    Listen<LockChanged>([this](IUnlockable* feature) {
        if (feature != this) return;
        // The choice comes first, because the announcement reads the end date and the missions
        // that it sets.
        SetEventInfo();
        if (!Locked()) AnnounceUnlock();
    });
    // Windows of the rotation begin at midnight, so a new turn can start while the app runs.
    Listen<Midnight>([this] { SetEventInfo(); });

    Use<BoardFeatures>().missionType = [self = Handle<ProgressiveEventManager>(this)] {
        // The handle covers a board that asks after this component is gone; a locked feature
        // answers None.
        return self && !self->Locked() ? self->CurrentMissionType() : ProgressiveEventMissionType::None;
    };
}

void ProgressiveEventManager::OnRemoteConfigLoaded() {
    SetEventInfo();
    ControlAvailability();
}

void ProgressiveEventManager::Initialize() {
    Send<AddUnlockable>(this);
}

bool ProgressiveEventManager::Locked() const {
    return *Save::eventStatus == Status::Locked;
}

bool ProgressiveEventManager::IsAnyEventActive() const {
    return *Save::eventStatus == Status::Unlocked;
}

bool ProgressiveEventManager::IsEventCompleted() const {
    return *Save::eventStatus == Status::Completed;
}

std::optional<UnlockConditionsToBeOrd> ProgressiveEventManager::UnlockConditions() const {
    return UnlockConditionsToBeOrd::FromJson(Config::ProgressiveEventUnlockConditionsJson);
}

// Switched off, the feature is wiped and locked again instead. Otherwise the status is saved
// before the signal, because `StartNextEvent`, reached through it, does nothing while locked.
void ProgressiveEventManager::Unlock() {
    if (!Available()) {
        ResetSave();
        return Lock();
    }
    Save::eventStatus = Status::Unlocked;
    Send<LockChanged>(this);
}

void ProgressiveEventManager::Lock() {
    Save::eventStatus = Status::Locked;
    Send<LockChanged>(this);
}

void ProgressiveEventManager::ControlAvailability() {
    // A completed event does not count as active, so it is reset here once the feature is off.
    if (IsAnyEventActive() || Available()) return;
    ResetSave();
    Lock();
}

const ProgressiveEventMission& ProgressiveEventManager::CurrentMission() const {
    const int last = static_cast<int>(_current.missions.size()) - 1;
    // A saved step can lie beyond a ladder that the configuration has shortened. The reference
    // points into `_current` and ends with its next replacement.
    return _current.missions[static_cast<std::size_t>(std::clamp(*Save::currentMissionStep, 0, last))];
}

int ProgressiveEventManager::CurrentAmount() const {
    return Save::progressAmount;
}

float ProgressiveEventManager::GetCurrentProgressPercentage() const {
    return Clamp01(static_cast<float>(CurrentAmount()) / static_cast<float>(TargetAmount()));
}

const std::string& ProgressiveEventManager::GetNameOfEvent() const {
    return Save::eventName;
}

DateTime ProgressiveEventManager::GetEndTime() const {
    return Save::endDate;
}

void ProgressiveEventManager::SetEventInfo() {
    const DateTime now = sdk::TimeManager::GetSystemTime();
    const auto special = std::ranges::find_if(_specials, [now](const auto& it) { return it.dateRange.Contains(now); });
    if (special == _specials.end()) {
        SetEndlessEventInfo(now);
    } else {
        _current = special->info;
        _eventImage = special->eventImage;
        _reasonName = _current.eventName;
        // The same id means that this special is already running, so its progress stays; another
        // id starts it from zero.
        if (_current.eventId == *Save::eventId) {
            UpdateNecessarySaveData();
        } else {
            StartNextEvent(special->dateRange, true);
        }
    }
    Send<ProgressiveEventInfoFetched>();
}

void ProgressiveEventManager::SetEndlessEventInfo(DateTime now) {
    const auto remote = NullableJsonParser<ProgressiveEndlessEventInfoList>::Parse(
        Config::ProgressiveEndlessEventListJson, "ProgressiveEndlessEventListJson");
    const ProgressiveEndlessEventInfoList& list = remote ? *remote : _endless;

    Save::endlessEventIndex = list.dateRange.IndexAt(now, static_cast<int>(list.infos.size()));
    _current = list.infos[static_cast<std::size_t>(*Save::endlessEventIndex)];
    _eventImage = {};
    _reasonName = _endless.infos.front().eventName;
    // The saved window, not the turn's index, decides whether an event goes on: a remote list that
    // changes within the window swaps the missions but keeps the progress.
    if (DateRange{Save::startDate, Save::endDate}.Contains(now)) {
        UpdateNecessarySaveData();
    } else {
        StartNextEvent(list.dateRange.GetDateRange(now), false);
    }
}

void ProgressiveEventManager::UpdateNecessarySaveData() {
    Save::eventName = _current.eventName;
    Save::eventId = _current.eventId;
    // A remote list may have changed the ladder's length since it was saved.
    const int count = static_cast<int>(_current.missions.size());
    Save::currentMissionStep = std::clamp(*Save::currentMissionStep, 0, count - 1);

    std::vector<ProgressiveEventRewards> rewards;
    for (int index = 0; index < count; ++index) {
        const auto at = static_cast<std::size_t>(index);
        const bool isSaved = at < _rewards.size();
        // Without a saved entry the step decides: at step 2, rungs 0 and 1 count as claimed, and
        // in a completed event the rest do too. A claimed rung keeps the reward that was saved
        // with it, whatever the configuration says now; an open one takes the new reward.
        const bool claimed = isSaved ? _rewards[at].claimed : index < *Save::currentMissionStep || IsEventCompleted();
        rewards.push_back(
            {index, isSaved && claimed ? _rewards[at].reward : _current.missions[at].rewardData, claimed});
    }
    SetRewards(std::move(rewards));
}

void ProgressiveEventManager::StartNextEvent(DateRange window, bool isSpecial) {
    // While locked only `_current` and what describes it change; the event's saved progress waits
    // for the unlock.
    if (Locked()) return;
    Save::progressAmount = 0;
    Save::currentMissionStep = 0;
    Save::fillCount = 0;
    Save::eventStatus = Status::Unlocked;
    Save::startDate = window.startDate;
    Save::endDate = window.endDate;
    Save::isSpecial = isSpecial;
    // Old claims must go before the refresh, which would carry them over to the new ladder by
    // index.
    _rewards.clear();
    UpdateNecessarySaveData();
    Log::Info("Progressive event {}. {}", _current.eventName, window.ToString());
    Send<NextProgressiveEventStarted>();
}

void ProgressiveEventManager::AnnounceUnlock() const {
    Send<ProgressiveEventUnlocked>(GetEndTime(), {_current.missionType, _current.eventName},
                                   PrizeOf(_current.missions.back()));
    Notify<ProgressiveNotificationDataUnlocked>(CurrentMission());
}

// Sets the status without a signal; both callers follow it with `Lock`, which sends one.
void ProgressiveEventManager::ResetSave() {
    Save::endlessEventIndex = 0;
    Save::eventId = Save::kNoEvent;
    Save::progressAmount = 0;
    Save::currentMissionStep = 0;
    Save::fillCount = 0;
    Save::eventStatus = Status::Locked;
    Save::eventName = std::string();
    Save::startDate = DateTime();
    Save::endDate = DateTime();
    Save::isSpecial = false;
    SetRewards({});
}

void ProgressiveEventManager::SetRewards(std::vector<ProgressiveEventRewards> rewards) {
    _rewards = std::move(rewards);
    Save::currentRewardsJson = ToJson(_rewards);
}

void ProgressiveEventManager::AddAmountAndCheckProgress(const GameplayProgressiveEventData& data) {
    // Read before the climb, which may complete the event; the last mission would otherwise go
    // unpaid.
    const bool wasActive = IsAnyEventActive();
    const Missions completed = Climb(data.amount);
    if (!wasActive) return;
    GiveReward(completed);
    Send<CurrentProgressiveEventGameDataGiven>(
        data, completed, {DiffReason::progressive_event, DiffReasonAction::progressive_event_fill_bar});
}

void ProgressiveEventManager::AddInGameProgressAndCheck(int amount) {
    const Missions completed = Climb(amount);
    for (const ProgressiveEventMission& mission : completed) Notify<ProgressiveNotificationData>(mission);
    GiveReward(completed);
    // No animation of the menu's bar follows that would open the chests.
    OfferChests(completed);
}

ProgressiveEventManager::Missions ProgressiveEventManager::Climb(int amount) {
    _isAnyMissionCompleted = false;
    if (!IsAnyEventActive()) return {};

    Missions completed;
    // A negative amount adds nothing, and a huge sum stops at the limit instead of overflowing.
    int collected = SaturatingAdd(Save::progressAmount, std::max(amount, 0));
    // One addition can pass several rungs. With targets 10 and 20 and 8 saved, adding 7 gives 15:
    // the first mission completes and 5 go on towards 20.
    while (collected >= TargetAmount()) {
        completed.push_back(CurrentMission());
        MarkNextRewardClaimed();
        // Compares addresses, since two missions with the same target and reward are equal by
        // value.
        if (&CurrentMission() == &_current.missions.back()) {
            collected = TargetAmount();  // the bar stays full
            Save::eventStatus = Status::Completed;
            break;
        }
        // The step moves after this, because `TargetAmount` follows the step.
        collected -= TargetAmount();
        ++Save::currentMissionStep;
        ++Save::fillCount;
    }
    Save::progressAmount = collected;
    _isAnyMissionCompleted = !completed.empty();
    // Sent after the amount is saved, so listeners find the full bar. Only an event that was
    // active gets this far, so a completed one is not announced again by later additions.
    if (IsEventCompleted()) Send<ProgressiveEventCompleted>();
    return completed;
}

void ProgressiveEventManager::MarkNextRewardClaimed() {
    auto rewards = _rewards;
    // Takes the lowest open rung rather than the step; with none open, the list stays as it is.
    const auto next = std::ranges::find(rewards, false, &ProgressiveEventRewards::claimed);
    if (next != rewards.end()) next->claimed = true;
    SetRewards(std::move(rewards));
}

void ProgressiveEventManager::GiveReward(const Missions& completed) const {
    if (completed.empty()) return;
    // In the same transaction as what is granted, at the frame's end: no crash can pay a mission twice, or keep it
    // done without its reward.
    sdk::SaveManager::SaveClass<Save>();

    const DiffInfo diff{DiffReason::progressive_event, DiffReasonAction::progressive_event_claimed,
                        sdk::Utils::ToSnakeCase(_reasonName), *Save::currentMissionStep};
    for (const ProgressiveEventMission& mission : completed) {
        if (!mission.rewardData) continue;
        if (const auto chest = mission.Chest()) {
            Send<GenerateGenericChest>(*chest, diff);
        } else {
            Send<ConsumableEarned>({*mission.rewardData->AsConsumable()}, diff, nullptr);
        }
    }
}

}  // namespace od
