#include "features/chests/chest_manager.hpp"

#include <algorithm>

#include "app/common/app_log.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "features/chests/chest_remote_configs.hpp"
#include "features/chests/chest_save_data.hpp"

namespace od {
namespace {

Ref<int> RefTo(ChestSaveData::Auto<int>& field) {
    return {[&field] { return *field; }, [&field](int value) { field = value; }};
}

}  // namespace

ChestManager::ChestManager()
    : _smallChest(ChestType::Small, RefTo(ChestSaveData::smallChestIndex), Data::Load("chests/SmallChest")),
      _mediumChest(ChestType::Medium, RefTo(ChestSaveData::mediumChestIndex), Data::Load("chests/MediumChest")),
      _largeChest(ChestType::Large, RefTo(ChestSaveData::largeChestIndex), Data::Load("chests/LargeChest")),
      _levelChest(ChestType::Level, RefTo(ChestSaveData::levelChestIndex), Data::Load("chests/LevelChest")),
      _starChest(ChestType::Star, RefTo(ChestSaveData::starChestIndex), Data::Load("chests/StarChest")) {}

void ChestManager::OnCreate() {
    Listen<AppStateChanged>([this](AppState before, AppState now) {
        if (before == AppState::Loading && now == AppState::Menu) OpenAllSavedChests();
    });
    Listen<GenerateGenericChest>([this](ChestType type, const DiffInfo& diff) { GenerateChest(type, diff); });
    Listen<od::GeneratePredefinedChest>([this](const DiffedChestData& data) { GeneratePredefinedChest(data); });

    using Chests = std::vector<SavedChest>;
    _savedChests =
        NullableJsonParser<Chests>::Parse(*ChestSaveData::savedChestJson, "savedChestJson").value_or(Chests());
    Save();
}

void ChestManager::Initialize() {
    using Remote = ChestRemoteConfig;
    _levelChest.SetParams(Remote::LevelChestListJson, Remote::LevelChestQueueJson, "LevelChest");
    _starChest.SetParams(Remote::StarChestListJson, Remote::StarChestQueueJson, "StarChest");
}

AGenericChestSO* ChestManager::FindKind(ChestType type, std::string_view logTag) {
    switch (type) {
        case ChestType::Small: return &_smallChest;
        case ChestType::Medium: return &_mediumChest;
        case ChestType::Large: return &_largeChest;
        case ChestType::Level: return &_levelChest;
        case ChestType::Star: return &_starChest;
        default: break;
    }
    AppLog::Error(fmt::format("Chest type not supported : {}", EnumName(type)), logTag);
    return nullptr;
}

void ChestManager::GenerateChest(ChestType type, const DiffInfo& diffInfo) {
    if (auto* kind = FindKind(type, "GenerateChest")) Keep({kind->GenerateChest(diffInfo)});
}

void ChestManager::GeneratePredefinedChest(const DiffedChestData& data) {
    Keep({PredefinedSavedChestData{{data.chestData.chestType, data.diffInfo}, data.chestData}});
}

void ChestManager::OpenAllSavedChests() const {
    for (const SavedChest& chest : std::vector(_savedChests)) Send<ChestToBeOpened>(chest.Type());
}

std::optional<DiffedChestData> ChestManager::OpenChest(ChestType type) {
    const auto chest = std::ranges::find(_savedChests, type, &SavedChest::Type);
    if (chest == _savedChests.end()) {
        AppLog::Error(fmt::format("No saved chest of type: {} found", EnumName(type)));
        return std::nullopt;
    }
    auto contents = ContentsOf(*chest);
    if (!contents) return std::nullopt;

    _savedChests.erase(chest);
    Save();
    for (const ChestSlot& slot : contents->chestData.chestRewardData.slots) EarnAndConfirm({slot}, contents->diffInfo);
    Send<EnqueueRunRewards>();
    return contents;
}

std::optional<DiffedChestData> ChestManager::ContentsOf(const SavedChest& chest) {
    if (const auto* predefined = std::get_if<PredefinedSavedChestData>(&chest.record)) {
        return DiffedChestData{predefined->chestData, predefined->diffInfo};
    }
    const auto& indexed = std::get<IndexedSavedChestData>(chest.record);
    const auto* kind = FindKind(indexed.chestType, "OpenIndexedChest");
    if (!kind) return std::nullopt;
    return ChestGenerator::CalculateDiffedChestData(kind->GetConfigByIndex(indexed.chestIndex).slotRewards,
                                                    indexed.diffInfo, indexed.chestType);
}

void ChestManager::Keep(SavedChest chest) {
    _savedChests.push_back(std::move(chest));
    Save();
}

void ChestManager::Save() const {
    ChestSaveData::savedChestJson = ToJson(_savedChests);
}

}  // namespace od
