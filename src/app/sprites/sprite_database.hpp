#pragma once

#include "app/common/serialized_dictionary.hpp"
#include "app/items/item_conversions.hpp"
#include "app/rewards/gameplay_data.hpp"
#include "app/rewards/reward_data.hpp"
#include "engine/render/sprite.hpp"

namespace od {

struct SpriteWithShadow {
    Sprite sprite;
    /// To be drawn behind the picture, in the same rectangle.
    Sprite shadow;
    OD_JSON_FIELDS(sprite, shadow);
};

struct SpriteWithColor {
    Sprite sprite;
    /// For what is drawn on and around the picture; the picture itself is not tinted.
    Color color;
    OD_JSON_FIELDS(sprite, color);
};

/// Pictures by key. The data files hold every key; one that is missing throws `std::out_of_range`.
template <class Key, class Entry = Sprite>
struct SpriteDatabaseAsset {
    VireoSerializedDictionary<Key, Entry> sprites;

    static SpriteDatabaseAsset Read(const Data& data) { return {data.As<VireoSerializedDictionary<Key, Entry>>()}; }
    const Entry& GetSprite(Key key) const { return sprites.at(key); }
};

using ConsumableItemSpriteDatabase = SpriteDatabaseAsset<ConsumableItemType, SpriteWithShadow>;
using ProgressItemSpriteDatabase = SpriteDatabaseAsset<ProgressItemType, SpriteWithShadow>;
using ChestSpriteDatabase = SpriteDatabaseAsset<ChestType, SpriteWithShadow>;
using ProgressiveEventMissionSpriteDatabase = SpriteDatabaseAsset<ProgressiveEventMissionType, SpriteWithShadow>;
using StoreItemBackgroundDatabase = SpriteDatabaseAsset<BackgroundType, SpriteWithColor>;
/// A pack's picture by its size, from 0 for a single item.
using StoreConsumableLevelDatabase = SpriteDatabaseAsset<int>;

struct StoreSpriteDatabase {
    StoreItemBackgroundDatabase bundleBackgroundDB;
    StoreItemBackgroundDatabase consumableBackgroundDB;
    StoreConsumableLevelDatabase goldLevelDB;
    StoreConsumableLevelDatabase skipItLevelDB;
    StoreConsumableLevelDatabase rainbowLevelDB;
    StoreConsumableLevelDatabase hammerLevelDB;
    OD_JSON_FIELDS(bundleBackgroundDB, consumableBackgroundDB, goldLevelDB, skipItLevelDB, rainbowLevelDB,
                   hammerLevelDB);

    /// Levels come from remote values, so one beyond the table gets the nearest picture. Lives have no packs and throw
    /// `std::out_of_range`.
    Sprite GetConsumableLevelSprite(ConsumableItemType type, int level) const;
};

/// The picture tables of assets/data/SpriteDatabases/, loaded by `Initialize` or on first use.
///
///     SpriteDatabase::ConsumableItem().GetSprite(ConsumableItemType::Gold).sprite
class SpriteDatabase {
public:
    static void Initialize();
    static void Dispose();

    static const ConsumableItemSpriteDatabase& ConsumableItem();
    static const ProgressItemSpriteDatabase& ProgressItem();
    static const ChestSpriteDatabase& Chest();
    static const ProgressiveEventMissionSpriteDatabase& ProgressiveEventMission();
    static const StoreSpriteDatabase& Store();
};

}  // namespace od
