/*
 * Shows a chest event as a menu button whose bar follows the event's count. The button reads its
 * state from a `ChestEventManagerBase`, which `AppManager` must be able to supply when the button
 * is constructed. A claim refreshes the bar by signal, and the controller that `OnCreate` adds to
 * the same node announces gains as menu rewards.
 */
#include "features/chests/chest_floating_buttons.hpp"

#include <utility>

#include "app/app_manager.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "app/sprites/sprite_database.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"

namespace od {
namespace {

constexpr Vec2 kIconAboveBar{0, 38};

}  // namespace

LevelChestFloatingButton::LevelChestFloatingButton()
    : ChestFloatingButtonBase(AppManager::Instance()->Get<LevelChestEventManager>(), "Chest/LevelCaption",
                              CustomButtonType::LevelFloatingButton) {}

StarChestFloatingButton::StarChestFloatingButton()
    : ChestFloatingButtonBase(AppManager::Instance()->Get<StarChestEventManager>(), "Chest/StarCaption",
                              CustomButtonType::StarFloatingButton) {}

// The base is built from the parameter, as `_manager` is not initialised until after it.
ChestFloatingButtonBase::ChestFloatingButtonBase(ChestEventManagerBase& manager, std::string caption,
                                                 CustomButtonType type)
    : CustomFloatingButton(
          {.icon = SpriteDatabase::Chest().GetSprite(manager.GetChestType()).sprite,
           .caption = std::move(caption),
           .type = type,
           .progressItem = SpriteDatabase::ProgressItem().GetSprite(manager.GetProgressItemType()).sprite,
           .hasProgressBar = true}),
      _manager(manager) {}

void ChestFloatingButtonBase::OnCreate() {
    CustomFloatingButton::OnCreate();
    Icon().GetNode().SetAnchoredPosition(kIconAboveBar);
    Listen<ChestEventRewardClaimedGiven>([this](ProgressItemType type, const DiffInfo&) {
        if (type == _manager->GetProgressItemType()) UpdateFloatingButton();
    });
    GetNode().Add<ChestEventProgressEarnedController>(*this);
}

void ChestFloatingButtonBase::UpdateFloatingButton() {
    CustomFloatingButton::UpdateFloatingButton();
    // Comes after the base's update, so that a locked event stays hidden whatever the base
    // decides.
    if (_manager->Locked()) GetNode().SetActive(false);
    FillProgressBar(BarFill(), false);
}

// `Lock` keeps the count, so the locked state is tested before the count is looked at. A count of
// 3 towards 5 fills 0.6; a count of 0 is an empty bar when just unlocked or claimed, and a full
// one in the remaining states.
float ChestFloatingButtonBase::BarFill() const {
    using enum ChestEventStatus;
    const ChestEventStatus status = _manager->CurrentEventStatus();
    if (status == Locked) return 0;
    if (_manager->CurrentProgress() != 0) return _manager->ProgressFraction();
    return status == Unlocked || status == Claimed ? 0 : 1;
}

// Treats every kind but `Level` as stars; a third kind of event would need its own case here and
// in `OnCreate`.
MenuRewardKind ChestEventProgressEarnedController::Kind() const {
    return CountsLevels() ? MenuRewardKind::LevelChestProgress : MenuRewardKind::StarChestProgress;
}

void ChestEventProgressEarnedController::OnCreate() {
    FloatingButtonRewardController::OnCreate();
    Listen<ProgressEarnedGiven>([this](const ProgressSignalMeta& meta, const DiffInfo& diff) {
        // `CheckProgress` counts nothing for a locked event, so there is nothing to announce.
        if (meta.progressItemType != _event->GetProgressItemType() || _event->Locked()) return;
        using enum MenuOperationType;
        Announce(diff, ChestMenuRewardData(CountsLevels() ? LevelChestProgress : StarChestProgress, 1));
    });
}

}  // namespace od
