/*
 * Keeps a HUD's count in step with the saved amount of one consumable. A grant is announced when
 * its signal comes and counted when Animate is called for it, while a spend goes to the HUD
 * straight away. Both pass through OnValueChanged, which picks flying items, a text or a plain
 * change. The corrections here rely on the save already holding the new amount.
 */
#include "ui/screens/hud/currency_hud_reward_controllers.hpp"

#include <limits>

#include "app/app_manager.hpp"
#include "app/items/item_conversions.hpp"
#include "app/saves/global_save_data.hpp"
#include "engine/ui/canvas.hpp"

namespace od {
namespace {

constexpr int kMaxFlyingItems = 8;

}  // namespace

void CurrencyHudRewardControllerBase::OnCreate() {
    _itemData = CollectibleHudItemData::Load(EnumName(_itemType));
    Listen<ConsumableEarnedGiven>([this](const ConsumableRewardSignalMeta& meta, const DiffInfo& diff) {
        if (meta.rewardData.itemType == _itemType) OnConsumableEarnedGiven(meta, diff);
    });
    Listen<ConsumableConsumedGiven>([this](const ConsumableRewardSignalMeta& meta, const DiffInfo&) {
        if (meta.rewardData.itemType == _itemType) OnConsumableConsumedUI(meta.rewardData.amount);
    });
    Listen<AppStateChanged>([this](AppState, AppState state) {
        if (state == AppState::Gameplay) OnRewardsDropped();
    });
    Listen(_currencyHudWidget->OnAnimComplete, [this] { AnimationCompleted(); });
}

void CurrencyHudRewardControllerBase::OnEnable() {
    // Only the first enable fills the HUD; a later one leaves it alone, as grants may still be
    // waiting for their turn.
    if (!std::exchange(_hasBeenActive, true)) ShowItemAmount();
}

bool CurrencyHudRewardControllerBase::IsBlockingUI() const {
    return AppManager::Instance()->CurrentAppState() == AppState::Menu;
}

std::int64_t CurrencyHudRewardControllerBase::ItemAmount() const {
    return SaveDataExtensions::GetConsumableItem(_itemType).Amount();
}

void CurrencyHudRewardControllerBase::OnConsumableEarnedGiven(const ConsumableRewardSignalMeta& meta,
                                                              const DiffInfo& diff) {
    if (meta.preventAnimation) return ShowItemAmount();
    Announce(diff, HudMenuRewardData(ToMenuOperationType(_itemType), meta.rewardData, meta.position));
}

// With 5 shown, 30 spent and 20 left in the save, the HUD is first set to 50 and then counts down
// to 20.
void CurrencyHudRewardControllerBase::OnConsumableConsumedUI(int amount) {
    // What is spent may include a grant that has not been shown yet.
    if (_currencyHudWidget->FinalAmount() < amount) _currencyHudWidget->SetCurrentAmount(ItemAmount() + amount);
    OnValueChanged(-amount, {});
}

void CurrencyHudRewardControllerBase::Animate(const MenuData& data) {
    if (data.menuOperationType != ToMenuOperationType(_itemType)) return AnimationCompleted();
    const int amount = dynamic_cast<const MenuRewardData&>(data).rewardData->amount;
    // A refresh since the grant has counted it already; the HUD must not end on more than the player has.
    const std::int64_t before = ItemAmount() - amount;
    // With 120 saved after a grant of 20, a HUD already at 120 goes back to 100 and counts up
    // again. With only 10 saved, `before` is -10, so the HUD shows 10 and nothing flies.
    if (_currencyHudWidget->FinalAmount() > before) {
        if (before < 0) {
            ShowItemAmount();
            return AnimationCompleted();
        }
        _currencyHudWidget->SetCurrentAmount(before);
    }
    OnValueChanged(amount, data.position);
}

void CurrencyHudRewardControllerBase::OnValueChanged(int delta, Vec2 position) {
    const auto* canvas = GetNode().GetInParents<Canvas>();
    // Out of view the number changes without an animation, and completion is reported here rather
    // than through OnAnimComplete.
    if (!GetNode().IsActive() || !canvas || !canvas->IsEnabled()) {
        _currencyHudWidget->Add(delta);
        AnimationCompleted();
    } else if (delta > 0) {
        AddCurrencyWithAnimation(delta, position, kMaxFlyingItems);
    } else {
        _currencyHudWidget->AddWithTextAnim(delta);
    }
}

std::string CurrencyHudRewardControllerBase::AddCurrencyWithAnimation(int amount, Vec2 position, int maxItems) {
    std::string animId = std::to_string(Rng().Range(0, std::numeric_limits<int>::max()));
    // With `maxItems` at 8, a grant of 3 flies 3 items and one of 50 flies 8.
    _currencyHudWidget->AddWithItemAnim(animId, amount, position, {{std::min(amount, maxItems), _itemData}});
    return animId;
}

}  // namespace od
