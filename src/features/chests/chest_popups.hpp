#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/chests/chest_data.hpp"
#include "features/chests/opening_chest_popup_properties.hpp"
#include "ui/framework/screens/popup_base.hpp"
#include "ui/screens/rewards/formation_provider.hpp"

namespace od {

class ChestAnimationPlayer;
class ChestEventManagerBase;
class RewardItemPool;
class RewardItemWidget;
class RewardProgressBar;
class Text;

/// Shows how far a chest event is from its next chest.
class ChestPopup : public PopupBase<> {
public:
    void OnCreate() final;

protected:
    /// Both are terms.
    ChestPopup(std::string title, std::string hint) : _title(std::move(title)), _hint(std::move(hint)) {}

private:
    virtual ChestEventManagerBase& ChestEventManager() const = 0;
    void On_UIOpen() final { RefreshProgressBar(); }
    void RefreshProgressBar();

    std::string _title;
    std::string _hint;
    Handle<RewardProgressBar> _rewardProgressBar;
};

class LevelChestPopup final : public ChestPopup {
public:
    LevelChestPopup() : ChestPopup("Chest/Level", "Chest/LevelHint") {}

private:
    ChestEventManagerBase& ChestEventManager() const override;
};

class StarChestPopup final : public ChestPopup {
public:
    StarChestPopup() : ChestPopup("Chest/Star", "Chest/StarHint") {}

private:
    ChestEventManagerBase& ChestEventManager() const override;
};

/// Brings in the oldest saved chest of a type for the player to open. The rewards are granted at that press, before
/// any is shown; a chest that is not opened stays saved.
class OpeningChestPopup final : public PopupBase<OpeningChestPopupProperties> {
public:
    OpeningChestPopup();
    ~OpeningChestPopup() override;

    void OnCreate() override;

private:
    enum class Step { Entering, Ready, Opening, Claimable };

    void BuildView();
    void On_UIOpen() override;
    void SetStep(Step step);
    void OnOpenClicked();
    void OnOpening(Vec2 position);
    void OnClaimClicked();
    void ReleaseRewardItems();

    Handle<ChestAnimationPlayer> _chestAnimationPlayer;
    Handle<Text> _title;
    Handle<CustomButton> _openButton;
    /// The chest itself, which opens when tapped too.
    Handle<CustomButton> _chestButton;
    Handle<CustomButton> _claimButton;
    FormationProvider _chestFormationProvider;
    std::unique_ptr<RewardItemPool> _rewardItemPool;
    std::vector<Handle<RewardItemWidget>> _rewardItems;
    DiffedChestData _diffedChestData;
};

}  // namespace od
