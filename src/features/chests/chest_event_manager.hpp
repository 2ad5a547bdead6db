#pragma once

#include "app/items/diff_info.hpp"
#include "app/manager.hpp"
#include "app/rewards/reward_data.hpp"
#include "app/unlocks/unlockable.hpp"
#include "engine/scene/component.hpp"
#include "features/chests/chest_save_data.hpp"
#include "features/chests/configured_queue.hpp"

namespace od {

struct ChestEventInfo : AQueueableDefaults {
    /// The count that earns the chest.
    int progressAmount = 0;
    /// Only describes it: an event counts its own kind of progress.
    ProgressItemType progressType = ProgressItemType::Level;

    /// A target below 1, which would be met before anything is earned, is a `DataError`.
    static ChestEventInfo Read(const Data& data);
    OD_JSON_FIELDS(id, progressAmount, progressType);
};

/// Counts one kind of progress towards a queue of targets. Every gain that leaves the count at or over the target earns
/// a chest; opening one starts the count again, for the next target.
class ChestEventManagerBase : public Component, public IUnlockable, public IManager {
public:
    ProgressItemType GetProgressItemType() const { return _setup.progressType; }
    ChestType GetChestType() const { return _setup.chestType; }
    int CurrentProgress() const { return _save->currentProgressCount; }
    ChestEventStatus CurrentEventStatus() const { return _save->eventStatus; }
    int CurrentEventIndex() const { return _save->index; }
    const ChestEventInfo& CurrentChestEventInfo() const { return _targets.At(_save->index); }
    /// The count as a share of the target, 0..1.
    float ProgressFraction() const;
    bool GetClaimable() const { return _save->eventStatus == ChestEventStatus::Completed; }

    bool Locked() const final { return _save->eventStatus == ChestEventStatus::Locked; }
    bool Available() const final { return _setup.available; }
    std::optional<UnlockConditionsToBeOrd> UnlockConditions() const final;
    void Unlock() final;
    void Lock() final;

    void OnCreate() final;
    void Initialize() final;

protected:
    /// What tells one event from another. The references are to its remote keys.
    struct Setup {
        /// Names its data file, and begins the names of its remote keys.
        std::string_view name;
        ProgressItemType progressType;
        ChestType chestType;
        DiffReason reason;
        const bool& available;
        const std::string& unlockConditionsJson;
        const std::string& listJson;
        const std::string& queueJson;
    };

    ChestEventManagerBase(const Setup& setup, AutoRef<ChestEventSaveData> save);

private:
    void CheckProgress(int amount);
    void ChestEarned();
    void OnChestOpened(const DiffInfo& diff);

    Setup _setup;
    AutoRef<ChestEventSaveData> _save;
    ConfiguredQueue<ChestEventInfo, DefaultsQueue> _targets;
};

/// Counts won levels.
class LevelChestEventManager final : public ChestEventManagerBase {
public:
    LevelChestEventManager();
};

/// Counts earned stars.
class StarChestEventManager final : public ChestEventManagerBase {
public:
    StarChestEventManager();
};

}  // namespace od
