#pragma once

#include <vector>

#include "app/rewards/reward_data.hpp"

namespace od {

OD_ENUM(WheelPieceRarity, Common = 0, Rare = 1, Epic = 2);

/// One slice of the wheel as it was drawn.
struct WheelPieceSaveItem {
    int rewardAmount = 0;
    int weight = 0;
    ConsumableItemType itemType = ConsumableItemType::Gold;
    WheelPieceRarity rarity = WheelPieceRarity::Common;
    CountType countType = CountType::Amount;

    ConsumableRewardData ToRewardData() const { return {itemType, rewardAmount, countType}; }
    OD_JSON_FIELDS(rewardAmount, weight, itemType, rarity, countType);
};

/// A wheel whose amounts have been drawn, in slice order.
struct WheelRewardSaveItem {
    std::vector<WheelPieceSaveItem> pieces;

    OD_JSON_FIELDS(pieces);
};

}  // namespace od
