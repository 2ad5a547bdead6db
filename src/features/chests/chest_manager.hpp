#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/manager.hpp"
#include "engine/scene/component.hpp"
#include "features/chests/chest_kinds.hpp"

namespace od {

/// Keeps every earned chest in the save until the player opens it, and then grants what is in it. To give a chest, send
/// `GenerateGenericChest` or `GeneratePredefinedChest`, then `ChestToBeOpened`.
class ChestManager final : public Component, public IManager {
public:
    ChestManager();

    /// The unopened chests, oldest first.
    const std::vector<SavedChest>& SavedChests() const { return _savedChests; }

    void GenerateChest(ChestType type, const DiffInfo& diffInfo);
    void GeneratePredefinedChest(const DiffedChestData& data);
    /// Asks for the opening screen once for each saved chest.
    void OpenAllSavedChests() const;
    /// Grants the contents of the oldest saved chest of the type. Nothing, with an error in the log and the saved
    /// chests as they were, when there is none that can be opened.
    std::optional<DiffedChestData> OpenChest(ChestType type);

    void OnCreate() override;
    void Initialize() override;

private:
    /// Null, with an error in the log, for a type that only comes with predefined contents.
    AGenericChestSO* FindKind(ChestType type, std::string_view logTag);
    std::optional<DiffedChestData> ContentsOf(const SavedChest& chest);
    void Keep(SavedChest chest);
    void Save() const;

    GenericChestSO _smallChest;
    GenericChestSO _mediumChest;
    GenericChestSO _largeChest;
    QueueChestSO _levelChest;
    QueueChestSO _starChest;
    std::vector<SavedChest> _savedChests;
};

}  // namespace od
