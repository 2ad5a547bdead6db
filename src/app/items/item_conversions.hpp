#pragma once

#include <string_view>

#include "app/items/booster.hpp"
#include "app/items/diff_info.hpp"
#include "app/items/item_types.hpp"

namespace od {

/// What a store product is paid with.
OD_ENUM(CostType, None = 0, Coin = 1, IAP = 2);
/// The colour of a store card.
OD_ENUM(BackgroundType, None = 0, Yellow = 1, Orange = 2, Red = 3, Pink = 4, Purple = 5, Green = 6, Blue = 7, Cyan = 8);

// Asking for a value that has no counterpart is a programming error: each of these then throws `std::out_of_range`.

MenuOperationType ToMenuOperationType(ConsumableItemType consumableItemType);
MenuOperationType ToMenuOperationType(ProgressItemType progressItemType);
ConsumableItemType ToConsumableItemType(MenuOperationType menuOperationType);
ConsumableItemType ToConsumableItemType(Booster booster);
ConsumableItemType ToConsumableType(CostType costType);
DiffItemId ToDiffItemId(ConsumableItemType itemType);
DiffItemId ToDiffItemId(ProgressItemType itemType);
BackgroundType ToBackgroundType(ConsumableItemType itemType);

[[noreturn]] void ThrowUnmapped(std::string_view parameter, std::string_view value);

}  // namespace od
