/*
 * Ties item changes to saving and finds the saved item for a type. Items are not `Auto` fields, so
 * their `PropertyChanged` is routed to `HandleValueChange`, which announces the whole class. The
 * lookups return references to the same static items, so callers work on the saved state itself,
 * not a copy.
 */
#include "app/saves/global_save_data.hpp"

#include "app/items/item_conversions.hpp"
#include "engine/scene/scope.hpp"

namespace od {

void GlobalSaveData::Initialize(Scope& watch) {
    // An item left out of this list is still saved, but its change alone requests no save.
    for (ItemBase* item : std::initializer_list<ItemBase*>{&Gold, &Health, &SkipItTicket, &Hammer, &Rainbow, &Level,
                                                           &ProgressLevel, &Star, &Fruit}) {
        watch.Listen(item->PropertyChanged, &HandleValueChange);
    }
}

ConsumableItem& SaveDataExtensions::GetConsumableItem(ConsumableItemType consumableItemType) {
    switch (consumableItemType) {
        case ConsumableItemType::Gold: return GlobalSaveData::Gold;
        case ConsumableItemType::Health: return GlobalSaveData::Health;
        case ConsumableItemType::Rainbow: return GlobalSaveData::Rainbow;
        case ConsumableItemType::Hammer: return GlobalSaveData::Hammer;
        case ConsumableItemType::SkipItTicket: return GlobalSaveData::SkipItTicket;
    }
    ThrowUnmapped("consumableItemType", EnumName(consumableItemType));
}

InfiniteConsumableItem& SaveDataExtensions::GetInfiniteConsumableItem(ConsumableItemType consumableItemType) {
    // The same `Health` object also serves `GetConsumableItem`, so both views share one state;
    // Gold, for example, throws here.
    if (consumableItemType == ConsumableItemType::Health) return GlobalSaveData::Health;
    ThrowUnmapped("consumableItemType", EnumName(consumableItemType));
}

ProgressItem& SaveDataExtensions::GetProgressItem(ProgressItemType progressItemType) {
    switch (progressItemType) {
        case ProgressItemType::Level: return GlobalSaveData::Level;
        case ProgressItemType::Star: return GlobalSaveData::Star;
        case ProgressItemType::Fruit: return GlobalSaveData::Fruit;
        case ProgressItemType::ProgressLevel: return GlobalSaveData::ProgressLevel;
        default: ThrowUnmapped("progressItemType", EnumName(progressItemType));
    }
}

}  // namespace od
