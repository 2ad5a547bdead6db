/*
 * Reads the sprite tables from the game's data and hands them out by reference. Each accessor goes
 * through `Loaded`, which fills one shared optional with the whole set at once. `Dispose` empties
 * it, so references obtained earlier dangle and the next access reads everything again. Looking up
 * a store picture by level adds a fallback for levels that have no entry.
 */
#include "app/sprites/sprite_database.hpp"

#include <optional>
#include <stdexcept>

#include "engine/core/log.hpp"

namespace od {
namespace {

template <class Table>
Table Load(std::string_view name) {
    return FromJson<Table>(Data::Load(fmt::format("SpriteDatabases/{}", name)));
}

struct Tables {
    ConsumableItemSpriteDatabase consumableItem = Load<ConsumableItemSpriteDatabase>("ConsumableItemSpriteDatabase");
    ProgressItemSpriteDatabase progressItem = Load<ProgressItemSpriteDatabase>("ProgressItemSpriteDatabase");
    ChestSpriteDatabase chest = Load<ChestSpriteDatabase>("ChestSpriteDatabase");
    ProgressiveEventMissionSpriteDatabase mission =
        Load<ProgressiveEventMissionSpriteDatabase>("ProgressiveEventMissionSpriteDatabase");
    StoreSpriteDatabase store = Load<StoreSpriteDatabase>("StoreSpriteDatabase");
};

std::optional<Tables> tables;

// If reading one table throws, the optional stays empty, so the next call starts over with all of
// them.
const Tables& Loaded() {
    if (!tables) tables.emplace();
    return *tables;
}

// The result points into `store` and lasts no longer than it does.
const StoreConsumableLevelDatabase* LevelTable(const StoreSpriteDatabase& store, ConsumableItemType type) {
    switch (type) {
        case ConsumableItemType::Gold: return &store.goldLevelDB;
        case ConsumableItemType::Rainbow: return &store.rainbowLevelDB;
        case ConsumableItemType::Hammer: return &store.hammerLevelDB;
        case ConsumableItemType::SkipItTicket: return &store.skipItLevelDB;
        default: return nullptr;
    }
}

}  // namespace

Sprite StoreSpriteDatabase::GetConsumableLevelSprite(ConsumableItemType type, int level) const {
    const auto problem = [&] { return fmt::format("No sprite found for {} at level {}", EnumName(type), level); };
    const auto* table = LevelTable(*this, type);
    if (!table || table->sprites.empty()) throw std::out_of_range(problem());
    if (!table->sprites.contains(level)) Log::Warning("{}", problem());
    // With levels 0, 1 and 4, level 2 gets the picture of 4, as `lower_bound` looks upward; 9 runs
    // past the end and gets the last; -1 gets that of 0. `rbegin` needs the check for an empty
    // table above.
    const auto nearest = table->sprites.lower_bound(level);
    return nearest == table->sprites.end() ? table->sprites.rbegin()->second : nearest->second;
}

void SpriteDatabase::Initialize() {
    Loaded();
}

void SpriteDatabase::Dispose() {
    tables.reset();
}

const ConsumableItemSpriteDatabase& SpriteDatabase::ConsumableItem() {
    return Loaded().consumableItem;
}

const ProgressItemSpriteDatabase& SpriteDatabase::ProgressItem() {
    return Loaded().progressItem;
}

const ChestSpriteDatabase& SpriteDatabase::Chest() {
    return Loaded().chest;
}

const ProgressiveEventMissionSpriteDatabase& SpriteDatabase::ProgressiveEventMission() {
    return Loaded().mission;
}

const StoreSpriteDatabase& SpriteDatabase::Store() {
    return Loaded().store;
}

}  // namespace od
