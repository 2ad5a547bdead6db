#pragma once

#include <variant>

#include "app/items/item_types.hpp"
#include "engine/storage/json_fields.hpp"

namespace od {

OD_ENUM(RewardType, Consumable = 0, Chest = 1);
OD_ENUM(ChestType, Small = 0, Medium = 1, Large = 2, Level = 100, Star = 101, PredefinedGiftBox = 1000,
        PredefinedGiftBox1 = 1001, PredefinedGiftBox2 = 1002);

/// What every granted reward has. The fields of these records are their JSON keys, in saves and in remote values.
struct RewardData {
    RewardType rewardType = RewardType::Consumable;
    int amount = 0;
    CountType countType = CountType::Amount;

    /// Stops at the ends of `int`.
    void AddAmount(int count);
    /// The least amount that grants anything.
    static constexpr int kLeastGranted = 1;

    /// An amount of a configured reward, 0 when absent. One below `least`, which would be shown and grant nothing, is
    /// a `DataError`, as an unknown item is.
    static int ReadAmount(const Data& data, std::string_view key, int least = kLeastGranted);
    bool operator==(const RewardData&) const = default;
};

struct ConsumableRewardData : RewardData {
    ConsumableItemType itemType = ConsumableItemType::Gold;

    ConsumableRewardData() = default;
    ConsumableRewardData(ConsumableItemType item, int count, CountType counting = CountType::Amount)
        : RewardData{RewardType::Consumable, count, counting}, itemType(item) {}

    static ConsumableRewardData Read(const Data& data);
    OD_JSON_FIELDS(rewardType, amount, countType, itemType);
    bool operator==(const ConsumableRewardData&) const = default;
};

struct ChestRewardData : RewardData {
    ChestType chestType;

    explicit ChestRewardData(ChestType chest = ChestType::Small, int count = 1)
        : RewardData{RewardType::Chest, count, CountType::Amount}, chestType(chest) {}

    static ChestRewardData Read(const Data& data);
    OD_JSON_FIELDS(rewardType, amount, countType, chestType);
    bool operator==(const ChestRewardData&) const = default;
};

/// A reward of either kind, by value; `reward->amount` reaches what both have.
class AnyRewardData {
public:
    AnyRewardData() = default;
    AnyRewardData(const ConsumableRewardData& reward) : _reward(reward) {}
    AnyRewardData(const ChestRewardData& reward) : _reward(reward) {}

    /// The member "rewardType" says which kind it is.
    static AnyRewardData Read(const Data& data);
    void VisitJsonFields(auto&& visit) {
        RewardType type = (*this)->rewardType;
        visit("rewardType", type);
        Become(type);
        std::visit([&visit](auto& reward) { reward.VisitJsonFields(visit); }, _reward);
    }
    void VisitJsonFields(auto&& visit) const {
        std::visit([&visit](const auto& reward) { reward.VisitJsonFields(visit); }, _reward);
    }

    /// Null for the other kind.
    const ConsumableRewardData* AsConsumable() const { return std::get_if<ConsumableRewardData>(&_reward); }
    const ChestRewardData* AsChest() const { return std::get_if<ChestRewardData>(&_reward); }
    const RewardData* operator->() const;
    bool operator==(const AnyRewardData&) const = default;

private:
    void Become(RewardType type);

    std::variant<ConsumableRewardData, ChestRewardData> _reward;
};

}  // namespace od
