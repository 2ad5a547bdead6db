/*
 * Connects the saved piece sets with the board, the shop and the unlock signal. On creation the
 * board gets functions that read and write the saved id, and on start the ordered sets are sent
 * out. When the remote config has loaded, the save is brought in line with the sets that exist,
 * because the default set is named by that config.
 */
#include "features/skin_shop/shop_manager.hpp"

#include <algorithm>

#include "app/signals/feature_signals.hpp"
#include "app/signals/ui_signals.hpp"
#include "engine/scene/engine.hpp"
#include "gameplay/board_features.hpp"
#include "gameplay/orchardrop_remote_config.hpp"
#include "gameplay/pieces/game_piece_data.hpp"

namespace od {
namespace {

bool IsUnknownSet(const std::string& setId) {
    return Use<GamePieceFactoryData>().GetContainerIndex(setId) < 0;
}

// Loads the settings and reports bad values by their key. The shown index is held against the
// smallest set, so it fits every set: if that has 9 pieces, 8 passes and 9 fails.
ShopSettings LoadSettings() {
    const Data data = Data::Load("SkinShop");
    ShopSettings settings{data["shownItemIndex"].As<int>(),
                          data["initiallyUnlockedContainerIds"].As<std::vector<std::string>>(),
                          data["randomHopCount"].As<int>(), data["hopSpeedCurve"].As<Curve>()};
    if (settings.shownItemIndex < 0 || settings.shownItemIndex >= Use<GamePieceFactoryData>().GetMinimumPieceCount()) {
        data["shownItemIndex"].Fail("not every set has such a piece");
    }
    if (std::ranges::any_of(settings.initiallyUnlockedContainerIds, IsUnknownSet)) {
        data["initiallyUnlockedContainerIds"].Fail("names a set that does not exist");
    }
    if (settings.randomHopCount < 1) data["randomHopCount"].Fail("must be at least 1");
    return settings;
}

}  // namespace

bool ShopSaveData::IsUnlocked(const std::string& setId) {
    return std::ranges::count(*unlockedSkinIds, setId) > 0;
}

void ShopSaveData::Unlock(const std::string& setId) {
    if (!IsUnlocked(setId)) unlockedSkinIds.Edit().push_back(setId);
}

const ShopSettings& ShopSettings::Get() {
    // Loaded and checked once, on first use; later calls return the same object.
    static const ShopSettings kSettings = LoadSettings();
    return kSettings;
}

Sprite ShopSettings::ShownSprite(const GamePieceDataContainer& set) const {
    return set.GetPieceByIndex(shownItemIndex)->sprite;
}

void ShopManager::OnCreate() {
    auto& board = Use<BoardFeatures>();
    board.currentSkinId = [] { return *ShopSaveData::currentSkinId; };
    board.storeSkinId = [](const std::string& setId) { ShopSaveData::currentSkinId = setId; };

    Listen<OpenNewPieceContainer>([](const std::string& setId) {
        ShopSaveData::Unlock(setId);
        const GamePieceDataContainer& set = Use<GamePieceFactoryData>().GetContainer(setId);
        Send<OpenNewPieceSetUnlockedPopup>(ShopSettings::Get().ShownSprite(set));
    });
}

void ShopManager::OnStart() {
    Send<PieceSpritesPrepared>(Use<GamePieceFactoryData>().GetContainersOrdered());
}

// Drops unlocked ids whose set no longer exists, then leaves a known current set alone. Otherwise
// the default set comes into play.
void ShopManager::CheckSaveInitialSkin() {
    std::erase_if(ShopSaveData::unlockedSkinIds.Quietly(), IsUnknownSet);
    if (!IsUnknownSet(*ShopSaveData::currentSkinId)) return;

    const std::string& defaultId =
        Use<GamePieceFactoryData>().GetContainer(OrchardropRemoteConfig::NewGamePieceDataType).id;
    ShopSaveData::currentSkinId = defaultId;
    // The initial sets are granted only together with the default one. A player who lost the
    // current set but owns the default gets no others.
    if (ShopSaveData::IsUnlocked(defaultId)) return;
    std::ranges::for_each(ShopSettings::Get().initiallyUnlockedContainerIds, &ShopSaveData::Unlock);
    // `Unlock` ignores duplicates, so the default may also be among the initial sets.
    ShopSaveData::Unlock(defaultId);
}

}  // namespace od
