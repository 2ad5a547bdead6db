#pragma once

#include <string>
#include <vector>

#include "app/manager.hpp"
#include "app/saves/auto_save_data.hpp"
#include "engine/core/curve.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"

namespace od {

struct GamePieceDataContainer;

struct ShopSaveData : AAutoSaveData<ShopSaveData> {
    /// The id of the piece set in play; empty before the first start.
    static inline Auto<std::string> currentSkinId;
    static inline Auto<std::vector<std::string>> unlockedSkinIds;

    static bool IsUnlocked(const std::string& setId);
    /// Once; a set unlocked already stays as it is.
    static void Unlock(const std::string& setId);
    OD_SAVE_CLASS("Game.Shop.ShopSaveData", Local, currentSkinId, unlockedSkinIds);
};

/// assets/data/SkinShop.json.
struct ShopSettings {
    /// Which piece of a set stands for it.
    int shownItemIndex = 0;
    std::vector<std::string> initiallyUnlockedContainerIds;
    int randomHopCount = 0;
    /// The seconds that a hop of the random unlock lasts, by its progress from 0 to 1.
    Curve hopSpeedCurve;

    static const ShopSettings& Get();
    Sprite ShownSprite(const GamePieceDataContainer& set) const;
};

/// Keeps which piece sets the player owns and which is in play.
class ShopManager final : public Component, public IManager {
public:
    void OnCreate() override;
    void OnStart() override;
    void OnRemoteConfigLoaded() override { CheckSaveInitialSkin(); }

private:
    static void CheckSaveInitialSkin();
};

}  // namespace od
