#pragma once

#include "app/rewards/reward_data.hpp"

namespace od {

/// A reward option of a feature's configuration. Its amount is drawn from `min` up to but not including `max`.
struct RewardRemoteData {
    RewardType rewardType = RewardType::Consumable;
    int min = 0;
    int max = 0;
    CountType countType = CountType::Amount;
    /// The option's chance relative to its siblings.
    int weight = 0;

    bool operator==(const RewardRemoteData&) const = default;
};

struct ConsumableRewardRemoteData : RewardRemoteData {
    ConsumableItemType itemType = ConsumableItemType::Gold;

    static ConsumableRewardRemoteData Read(const Data& data);
    /// Draws a reward.
    ConsumableRewardData ToRewardData() const;
    bool operator==(const ConsumableRewardRemoteData&) const = default;
};

struct ChestRewardRemoteData : RewardRemoteData {
    ChestType chestType = ChestType::Small;

    static ChestRewardRemoteData Read(const Data& data);
    /// Draws a reward.
    ChestRewardData ToRewardData() const;
    bool operator==(const ChestRewardRemoteData&) const = default;
};

}  // namespace od
