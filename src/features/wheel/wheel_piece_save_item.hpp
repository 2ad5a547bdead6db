#pragma once

#include "app/items/item_types.hpp"

namespace od {

/// One slice of the wheel as it was drawn.
struct WheelPieceSaveItem {
    int rewardAmount = 0;
    int weight = 0;
    ConsumableItemType itemType = ConsumableItemType::Gold;
    CountType countType = CountType::Amount;
};

}  // namespace od
