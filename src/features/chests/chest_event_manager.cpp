/*
 * Counts progress signals of one kind and asks for a chest when the count reaches the current
 * target. `ProgressEarnedGiven` leads to `CheckProgress` and, at the target, to `ChestEarned`,
 * which requests the chest and its opening. `ChestOpened` then comes back to `OnChestOpened`,
 * which clears the count and moves to the next target. Count, status and index live in the save
 * record. The two subclasses differ in nothing but their setup.
 */
#include "features/chests/chest_event_manager.hpp"

#include <algorithm>

#include "app/signals/feature_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "engine/core/saturating.hpp"
#include "features/chests/chest_remote_configs.hpp"

namespace od {

ChestEventInfo ChestEventInfo::Read(const Data& data) {
    auto info = FromJson<ChestEventInfo>(data);
    if (info.progressAmount < 1) data["progressAmount"].Fail("expected at least 1");
    return info;
}

LevelChestEventManager::LevelChestEventManager()
    : ChestEventManagerBase({.name = "LevelChestEvent",
                             .progressType = ProgressItemType::Level,
                             .chestType = ChestType::Level,
                             .reason = DiffReason::level_chest,
                             .available = LevelChestRemoteConfig::LevelChestEventAvailable,
                             .unlockConditionsJson = LevelChestRemoteConfig::LevelChestEventUnlockConditionsJson,
                             .listJson = LevelChestRemoteConfig::LevelChestEventListJson,
                             .queueJson = LevelChestRemoteConfig::LevelChestEventQueueJson},
                            LevelChestSaveData::ChestSaveData) {}

StarChestEventManager::StarChestEventManager()
    : ChestEventManagerBase({.name = "StarChestEvent",
                             .progressType = ProgressItemType::Star,
                             .chestType = ChestType::Star,
                             .reason = DiffReason::star_chest,
                             .available = StarChestRemoteConfig::StarChestEventAvailable,
                             .unlockConditionsJson = StarChestRemoteConfig::StarChestEventUnlockConditionsJson,
                             .listJson = StarChestRemoteConfig::StarChestEventListJson,
                             .queueJson = StarChestRemoteConfig::StarChestEventQueueJson},
                            StarChestSaveData::EventSaveData) {}

ChestEventManagerBase::ChestEventManagerBase(const Setup& setup, AutoRef<ChestEventSaveData> save)
    : _setup(setup), _save(save), _targets(Data::Load(fmt::format("chests/{}", setup.name))) {}

void ChestEventManagerBase::OnCreate() {
    // Both events hear the same signals, so each filters them by its own type.
    Listen<ProgressEarnedGiven>([this](const ProgressSignalMeta& meta, const DiffInfo&) {
        if (meta.progressItemType == _setup.progressType) CheckProgress(meta.amount);
    });
    Listen<ChestOpened>([this](ChestType type, const std::vector<ConsumableRewardData>&, const DiffInfo& diff) {
        if (type == _setup.chestType) OnChestOpened(diff);
    });
}

void ChestEventManagerBase::Initialize() {
    // The targets are configured before the event is announced, so whoever handles the signal
    // already finds the right queue.
    _targets.SetParams(_setup.listJson, _setup.queueJson, _setup.name);
    Send<AddUnlockable>(this);
}

float ChestEventManagerBase::ProgressFraction() const {
    // The floor of 1 rules out a division by zero. The clamp below is needed since a gain can pass
    // the target: 7 of 5 gives 1.
    const int target = std::max(CurrentChestEventInfo().progressAmount, 1);
    return Clamp01(static_cast<float>(CurrentProgress()) / static_cast<float>(target));
}

std::optional<UnlockConditionsToBeOrd> ChestEventManagerBase::UnlockConditions() const {
    return UnlockConditionsToBeOrd::FromJson(_setup.unlockConditionsJson);
}

void ChestEventManagerBase::Unlock() {
    _save.Edit().eventStatus = ChestEventStatus::Unlocked;
    Send<LockChanged>(this);
}

// Leaves count and index alone, so after the next unlock the event goes on where it stopped.
void ChestEventManagerBase::Lock() {
    _save.Edit().eventStatus = ChestEventStatus::Locked;
    Send<LockChanged>(this);
}

// With a target of 5, a count of 4 and a gain of 3 make 7 and earn one chest; the surplus is lost
// when opening resets the count. The status is set before `ChestEarned`, so handlers of its
// signals see `Completed`.
void ChestEventManagerBase::CheckProgress(int amount) {
    if (Locked()) return;
    ChestEventSaveData& save = _save.Edit();
    save.currentProgressCount = SaturatingAdd(save.currentProgressCount, amount);
    const bool reached = save.currentProgressCount >= CurrentChestEventInfo().progressAmount;
    save.eventStatus = reached ? ChestEventStatus::Completed : ChestEventStatus::InProgress;
    if (reached) ChestEarned();
}

// The claim count rises when the chest is earned, not when it is opened, and before it is used:
// from 0, the first chest carries 1.
void ChestEventManagerBase::ChestEarned() {
    const DiffInfo diff{_setup.reason, DiffReasonAction::level_end_success, "claim_count",
                        ++_save.Edit().totalClaimCount};
    Send<GenerateGenericChest>(_setup.chestType, diff);
    Send<ChestToBeOpened>(_setup.chestType);
}

void ChestEventManagerBase::OnChestOpened(const DiffInfo& diff) {
    _save.Edit().currentProgressCount = 0;
    _save.Edit().eventStatus = ChestEventStatus::Claimed;
    // Sent after the reset but before the index moves, so listeners see an empty count against the
    // old target.
    Send<ChestEventRewardClaimedGiven>(_setup.progressType, diff);
    ChestEventSaveData& save = _save.Edit();
    // With three targets the index runs 0, 1, 2, 0.
    save.index = save.index < _targets.Size() - 1 ? save.index + 1 : 0;
    if (!Available()) Lock();
}

}  // namespace od
