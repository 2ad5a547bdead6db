/*
 * Translates between the enums that name items for the player's stock, boosters, menu operations,
 * costs, analytics and store cards. Each conversion covers only the values that have a counterpart
 * and ends in `ThrowUnmapped` for the rest. Because the switches have a `default`, a compiler's
 * usual warning about a missing enumerator stays silent, so a forgotten case shows up only at run
 * time.
 */
#include "app/items/item_conversions.hpp"

#include <fmt/core.h>

#include <stdexcept>

namespace od {

// Has to throw on every path: it is declared `[[noreturn]]`, and its callers have no return value
// after it. "booster" and "Shuffle" give the message "booster is out of range: Shuffle".
void ThrowUnmapped(std::string_view parameter, std::string_view value) {
    throw std::out_of_range(fmt::format("{} is out of range: {}", parameter, value));
}

// Hammer and Rainbow have no menu operation and throw, though they are consumables with an
// analytics id.
MenuOperationType ToMenuOperationType(ConsumableItemType consumableItemType) {
    switch (consumableItemType) {
        case ConsumableItemType::Gold: return MenuOperationType::GoldProcess;
        case ConsumableItemType::Health: return MenuOperationType::UnlimitedHealth;
        case ConsumableItemType::SkipItTicket: return MenuOperationType::SkipItTicketProcess;
        default: ThrowUnmapped("consumableItemType", EnumName(consumableItemType));
    }
}

// Only the two kinds of progress that fill a chest are mapped; Fruit and ProgressLevel throw.
MenuOperationType ToMenuOperationType(ProgressItemType progressItemType) {
    switch (progressItemType) {
        case ProgressItemType::Level: return MenuOperationType::LevelChestProgress;
        case ProgressItemType::Star: return MenuOperationType::StarChestProgress;
        default: ThrowUnmapped("progressItemType", EnumName(progressItemType));
    }
}

// The inverse of the consumable overload above, so a pair added to one belongs in the other too.
// The chest operations come from progress items and throw here.
ConsumableItemType ToConsumableItemType(MenuOperationType menuOperationType) {
    switch (menuOperationType) {
        case MenuOperationType::GoldProcess: return ConsumableItemType::Gold;
        case MenuOperationType::UnlimitedHealth: return ConsumableItemType::Health;
        case MenuOperationType::SkipItTicketProcess: return ConsumableItemType::SkipItTicket;
        default: ThrowUnmapped("menuOperationType", EnumName(menuOperationType));
    }
}

// Shuffle throws just as None does, so code that handles any booster must rule both out before it
// asks for the item.
ConsumableItemType ToConsumableItemType(Booster booster) {
    switch (booster) {
        case Booster::Hammer: return ConsumableItemType::Hammer;
        case Booster::Rainbow: return ConsumableItemType::Rainbow;
        default: ThrowUnmapped("booster", EnumName(booster));
    }
}

// None and IAP throw, so a caller has to tell them apart before it looks for an item to charge.
ConsumableItemType ToConsumableType(CostType costType) {
    if (costType != CostType::Coin) ThrowUnmapped("costType", EnumName(costType));
    return ConsumableItemType::Gold;
}

// `ConsumableItem` calls this while it is being constructed, so a new type needs its case here
// before an item of that type can exist.
DiffItemId ToDiffItemId(ConsumableItemType itemType) {
    switch (itemType) {
        case ConsumableItemType::Gold: return DiffItemId::gold;
        case ConsumableItemType::Health: return DiffItemId::health;
        case ConsumableItemType::Rainbow: return DiffItemId::rainbow;
        case ConsumableItemType::Hammer: return DiffItemId::hammer;
        case ConsumableItemType::SkipItTicket: return DiffItemId::skip_it_ticket;
        default: ThrowUnmapped("itemType", EnumName(itemType));
    }
}

// `ProgressItem` depends on this overload in the same way.
DiffItemId ToDiffItemId(ProgressItemType itemType) {
    switch (itemType) {
        case ProgressItemType::Level: return DiffItemId::level;
        case ProgressItemType::Star: return DiffItemId::star;
        case ProgressItemType::Fruit: return DiffItemId::fruit;
        case ProgressItemType::ProgressLevel: return DiffItemId::progress_level;
        default: ThrowUnmapped("itemType", EnumName(itemType));
    }
}

BackgroundType ToBackgroundType(ConsumableItemType itemType) {
    switch (itemType) {
        case ConsumableItemType::Gold: return BackgroundType::Yellow;
        case ConsumableItemType::Health: return BackgroundType::Red;
        // Falls through to share Hammer's colour, so the two cases must stay next to each other.
        case ConsumableItemType::Rainbow:
        case ConsumableItemType::Hammer: return BackgroundType::Purple;
        case ConsumableItemType::SkipItTicket: return BackgroundType::Cyan;
        default: ThrowUnmapped("itemType", EnumName(itemType));
    }
}

}  // namespace od
