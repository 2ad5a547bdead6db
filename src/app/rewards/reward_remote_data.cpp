#include "app/rewards/reward_remote_data.hpp"

#include "engine/core/data.hpp"
#include "engine/scene/engine.hpp"

namespace od {
namespace {

RewardRemoteData ReadOption(const Data& data, RewardType type) {
    // The draw runs from `min` towards `max`, which it never reaches: a `max` of 0 still grants `min` down to 1.
    return {type, RewardData::ReadAmount(data, "min"), RewardData::ReadAmount(data, "max", 0),
            data.Or("countType", CountType::Amount), data.Or("weight", 0)};
}

}  // namespace

ConsumableRewardRemoteData ConsumableRewardRemoteData::Read(const Data& data) {
    return {ReadOption(data, RewardType::Consumable), data.Or("itemType", ConsumableItemType::Gold)};
}

ConsumableRewardData ConsumableRewardRemoteData::ToRewardData() const {
    return {itemType, Rng().Range(min, max), countType};
}

ChestRewardRemoteData ChestRewardRemoteData::Read(const Data& data) {
    return {ReadOption(data, RewardType::Chest), data.Or("chestType", ChestType::Small)};
}

ChestRewardData ChestRewardRemoteData::ToRewardData() const {
    return ChestRewardData(chestType, Rng().Range(min, max));
}

}  // namespace od
