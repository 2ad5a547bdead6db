/*
 * Reads chests from JSON and draws the contents of configured ones. `CalculateDiffedChestData`
 * calls `CreateChestSlot` for each slot and merges the results. A slot that yields nothing is left
 * out, so a chest may end up with no slots at all.
 */
#include "features/chests/chest_data.hpp"

#include <algorithm>

#include "app/common/randomizer.hpp"
#include "engine/core/log.hpp"

namespace od {

ChestData ChestData::Read(const Data& data) {
    auto chest = FromJson<ChestData>(data);
    if (chest.chestRewardData.slots.empty()) data.Fail("expected a slot, or the chest grants nothing");
    // Called for its check alone: the amounts are already in `chest`.
    for (const Data& slot : data["chestRewardData"]["slots"].Items()) RewardData::ReadAmount(slot, "amount");
    return chest;
}

SavedChest SavedChest::Read(const Data& data) {
    if (!data.Has("chestData")) return {FromJson<IndexedSavedChestData>(data)};
    auto chest = FromJson<PredefinedSavedChestData>(data);
    // The contents' type overrides the one stored beside them, so the two cannot disagree.
    chest.chestType = chest.chestData.chestType;
    return {chest};
}

ChestType SavedChest::Type() const {
    return std::visit([](const ASavedChestData& chest) { return chest.chestType; }, record);
}

std::optional<ChestSlot> ChestGenerator::CreateChestSlot(const ChestSlotConfig& config) {
    std::vector<int> weights;
    // Keeps the order of `rewards`, so the drawn index fits both lists.
    for (const auto& option : config.rewards) weights.push_back(option.weight);
    const int index = Randomizer::GetRandomWeightedIndex(weights);
    if (index < 0) {
        Log::Warning("Leaving a chest's slot empty: none of its rewards has a positive weight");
        return std::nullopt;
    }
    return config.rewards[static_cast<std::size_t>(index)].ToRewardData();
}

DiffedChestData ChestGenerator::CalculateDiffedChestData(std::span<const ChestSlotConfig> slots,
                                                         const DiffInfo& diffInfo, ChestType type) {
    std::vector<ChestSlot> drawn;
    for (const ChestSlotConfig& config : slots) {
        const auto slot = CreateChestSlot(config);
        if (!slot) continue;
        // Draws of 5 coins, 1 key and 3 coins become 8 coins and 1 key.
        const auto same = std::ranges::find(drawn, slot->itemType, &ChestSlot::itemType);
        if (same == drawn.end()) {
            drawn.push_back(*slot);
        } else {
            same->AddAmount(slot->amount);
        }
    }
    return {{{std::move(drawn)}, type}, diffInfo};
}

}  // namespace od
