#pragma once

#include <span>
#include <variant>
#include <vector>

#include "app/common/queueable_defaults.hpp"
#include "app/items/diff_info.hpp"
#include "app/rewards/reward_remote_data.hpp"

namespace od {

/// The weighted options of one slot, of which exactly one is drawn.
struct ChestSlotConfig {
    std::vector<ConsumableRewardRemoteData> rewards;
    OD_JSON_FIELDS(rewards);
};

struct ChestConfig : AQueueableDefaults {
    std::vector<ChestSlotConfig> slotRewards;
    OD_JSON_FIELDS(id, slotRewards);
};

/// One drawn reward.
using ChestSlot = ConsumableRewardData;

struct ChestRewardsData {
    std::vector<ChestSlot> slots;

    OD_JSON_FIELDS(slots);
    bool operator==(const ChestRewardsData&) const = default;
};

/// A chest with its contents.
struct ChestData {
    ChestRewardsData chestRewardData;
    ChestType chestType = ChestType::Small;

    /// A configured chest: one with no slot, or a slot that grants nothing, is a `DataError`. Saved chests are read as
    /// they were written.
    static ChestData Read(const Data& data);
    OD_JSON_FIELDS(chestRewardData, chestType);
    bool operator==(const ChestData&) const = default;
};

struct DiffedChestData {
    ChestData chestData;
    DiffInfo diffInfo;

    OD_JSON_FIELDS(chestData, diffInfo);
    bool operator==(const DiffedChestData&) const = default;
};

/// What every earned and unopened chest has.
struct ASavedChestData {
    ChestType chestType = ChestType::Small;
    DiffInfo diffInfo;
};

/// Its contents are drawn at opening, from the configuration that its kind has for `chestIndex`.
struct IndexedSavedChestData : ASavedChestData {
    int chestIndex = 0;
    OD_JSON_FIELDS(chestIndex, chestType, diffInfo);
};

/// Its contents were fixed when it was earned.
struct PredefinedSavedChestData : ASavedChestData {
    ChestData chestData;
    OD_JSON_FIELDS(chestData, chestType, diffInfo);
};

/// A saved chest of either kind. In JSON the key "chestData" tells them apart.
struct SavedChest {
    std::variant<IndexedSavedChestData, PredefinedSavedChestData> record;

    static SavedChest Read(const Data& data);
    void VisitJsonFields(auto&& visit) const {
        std::visit([&visit](const auto& chest) { chest.VisitJsonFields(visit); }, record);
    }
    ChestType Type() const;
};

namespace ChestGenerator {

/// Nothing when no option has a positive weight.
std::optional<ChestSlot> CreateChestSlot(const ChestSlotConfig& config);
/// Draws every slot, and adds up those of one consumable where the first of them stands.
DiffedChestData CalculateDiffedChestData(std::span<const ChestSlotConfig> slots, const DiffInfo& diffInfo,
                                         ChestType type);

}  // namespace ChestGenerator

}  // namespace od
