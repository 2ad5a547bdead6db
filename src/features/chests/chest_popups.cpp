#include "features/chests/chest_popups.hpp"

#include <algorithm>

#include "app/app_manager.hpp"
#include "app/signals/feature_signals.hpp"
#include "features/chests/chest_animation_player.hpp"
#include "features/chests/chest_event_manager.hpp"
#include "features/chests/chest_manager.hpp"
#include "ui/framework/controls/custom_button.hpp"
#include "ui/framework/widgets/progress/progress_bars.hpp"
#include "ui/framework/widgets/rewards/reward_item_widget.hpp"

namespace od {
namespace {

constexpr float kItemFlightSeconds = 0.5f;

}  // namespace

void ChestPopup::RefreshProgressBar() {
    const ChestEventManagerBase& event = ChestEventManager();
    _rewardProgressBar->SetPercent(event.ProgressFraction());
    _rewardProgressBar->SetProgressText(event.CurrentProgress(), event.CurrentChestEventInfo().progressAmount);
    _rewardProgressBar->SetReward(SpriteDatabase::Chest().GetSprite(event.GetChestType()).sprite);
    _rewardProgressBar->SetCollectedItemSprite(
        SpriteDatabase::ProgressItem().GetSprite(event.GetProgressItemType()).sprite);
}

ChestEventManagerBase& LevelChestPopup::ChestEventManager() const {
    return AppManager::Instance()->Get<LevelChestEventManager>();
}

ChestEventManagerBase& StarChestPopup::ChestEventManager() const {
    return AppManager::Instance()->Get<StarChestEventManager>();
}

OpeningChestPopup::OpeningChestPopup() = default;
OpeningChestPopup::~OpeningChestPopup() = default;

void OpeningChestPopup::OnCreate() {
    BuildView();
    Listen(_openButton->OnClick, [this] { OnOpenClicked(); });
    Listen(_chestButton->OnClick, [this] { OnOpenClicked(); });
    Listen(_claimButton->OnClick, [this] { OnClaimClicked(); });
    Listen(_chestAnimationPlayer->OnEntranceEnd, [this] { SetStep(Step::Ready); });
    Listen(_chestAnimationPlayer->OnOpening, [this](Vec2 position) { OnOpening(position); });
}

void OpeningChestPopup::On_UIOpen() {
    _diffedChestData = {};
    ReleaseRewardItems();
    SetStep(Step::Entering);
    _chestAnimationPlayer->SetChestType(Properties().chestType);
    _title->SetTerm(_chestAnimationPlayer->CurrentDetail().title);
    _chestAnimationPlayer->PlayEntranceAnimation();
}

void OpeningChestPopup::OnOpenClicked() {
    const ChestType type = Properties().chestType;
    const auto opened = AppManager::Instance()->Get<ChestManager>().OpenChest(type);
    if (!opened) return UI_Close();
    _diffedChestData = *opened;
    Send<ChestOpened>(type, opened->chestData.chestRewardData.slots, opened->diffInfo);
    _chestAnimationPlayer->PlayOpenChestAnim();
    SetStep(Step::Opening);
}

void OpeningChestPopup::OnOpening(Vec2 position) {
    const auto& slots = _diffedChestData.chestData.chestRewardData.slots;
    // A remote chest may hold more than there is a formation for; all of it has been granted.
    const int count = static_cast<int>(std::min(slots.size(), _chestFormationProvider.formations.size()));
    for (int i = 0; i < count; ++i) {
        const FormationData& formation = *_chestFormationProvider.GetFormationDataByRewardCount(count - 1);
        RewardItemWidget& item = _rewardItemPool->Get();
        item.SetData(slots[static_cast<std::size_t>(i)]);
        item.PlayAnimation({}, position, position + formation.GetPosition(i), formation.itemScale, kItemFlightSeconds,
                           static_cast<float>(i) / static_cast<float>(count));
        _rewardItems.emplace_back(item);
    }
    SetStep(Step::Claimable);
}

void OpeningChestPopup::OnClaimClicked() {
    // Closing may open this popup again at once, for the next chest.
    const ChestType type = Properties().chestType;
    const DiffInfo diff = _diffedChestData.diffInfo;
    ReleaseRewardItems();
    UI_Close();
    Send<ChestClaimed>(type, diff);
}

void OpeningChestPopup::ReleaseRewardItems() {
    for (const auto& item : std::exchange(_rewardItems, {})) _rewardItemPool->Release(*item);
}

}  // namespace od
