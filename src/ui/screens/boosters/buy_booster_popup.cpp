/*
 * Sells a booster for gold or, when no gold price is offered, through the skip widget. OnCreate
 * wires both routes once, and OnPropertiesSet then dresses the popup for the booster at hand. The
 * gold route goes through TryToBuyBooster, which checks and takes the gold. Both routes end in
 * BoosterBought, which grants the booster and closes the popup.
 */
#include "ui/screens/boosters/buy_booster_popup.hpp"

#include "app/localization/amount_text.hpp"
#include "app/saves/global_save_data.hpp"
#include "app/signals/item_signals.hpp"
#include "app/signals/ui_signals.hpp"
#include "app/sprites/sprite_database.hpp"
#include "app/utilities/extensions.hpp"
#include "features/store/store_manager.hpp"
#include "gameplay/boosters/booster_manager.hpp"
#include "ui/screens/rewards/skip_it_widget.hpp"

namespace od {
namespace {

constexpr DiffReason kDiffReason = DiffReason::buy_booster_popup;

}  // namespace

int BuyBoosterPopup::Price() {
    // The price is a remote value, so a negative one counts as 0 and can't turn a purchase into a
    // gift of gold.
    return std::max<int>(BoosterSystemRemoteConfig::AddBoosterGoldPrice, 0);
}

bool BuyBoosterPopup::CanPay() {
    return GlobalSaveData::Gold.CanUse(Price());
}

void BuyBoosterPopup::OnCreate() {
    BuildView();
    // The booster is not known yet, so this info names none; OnPropertiesSet replaces it with one
    // that does.
    _skipItWidget->SetData(GetScreenId(), {kDiffReason, DiffReasonAction::skip_it},
                           RewardedAdOrigin::buy_booster_popup);
    Listen(_skipItWidget->OnResult, [this](bool success) {
        if (success) BoosterBought();
    });
    Listen(_buyButton->OnClick, [this] {
        // A purchase that succeeds has closed the popup already, and only a failed one reports the
        // missing gold.
        if (TryToBuyBooster(DiffReasonAction::buy)) return;
        Send<NotEnoughConsumable>(EnumName(GetScreenId()), ConsumableItemType::Gold, Price());
    });
}

void BuyBoosterPopup::OnPropertiesSet() {
    const Booster booster = Properties().booster;
    _boosterImage->SetSprite(SpriteDatabase::ConsumableItem().GetSprite(ToConsumableItemType(booster)).sprite);
    const bool isRainbow = booster == Booster::Rainbow;
    _title->SetTerm(isRainbow ? "Boosters/RainbowTitle" : "Boosters/HammerTitle");
    _description->SetTerm(isRainbow ? "Boosters/RainbowDescription" : "Boosters/HammerDescription");
    _boosterRewardAmountText->SetTerm("Boosters/Amount", {{"COUNT", RewardAmount()}});

    const bool asksForGold = StoreManager::OffersGoldPrice(Price());
    _buyButton->GetNode().SetActive(asksForGold);
    _skipItWidget->GetNode().SetActive(!asksForGold);
    // Leaves early, because the skip widget is hidden in this case and needs no info, term or
    // Show.
    if (asksForGold) return _buyButton->SetText(ShortAmount(Price()));
    _skipItWidget->SetDiffInfo(BoosterDiff(DiffReasonAction::skip_it));
    _skipItWidget->SetTerm("Boosters/Get", {{"COUNT", RewardAmount()}});
    _skipItWidget->Show();
}

void BuyBoosterPopup::On_UIOpen() {
    // The player may have bought gold in the store, so the purchase is tried again by itself. If
    // the gold still falls short, nothing happens and no shortage is reported, unlike after a
    // press.
    WhileOpen().Listen<StorePopupClosed>([this] { TryToBuyBooster(DiffReasonAction::buy_auto); });
}

/// The amount is a remote value, and the player must never pay for nothing.
int BuyBoosterPopup::RewardAmount() const {
    return std::max(Properties().boosterRewardAmount, 1);
}

DiffInfo BuyBoosterPopup::BoosterDiff(DiffReasonAction action) const {
    return {kDiffReason, action, ToSnakeCaseString(ToConsumableItemType(Properties().booster))};
}

// Checks before anything is sent, so on false no gold was taken and the popup stays open. On true
// the gold was spent first and the booster granted after it.
bool BuyBoosterPopup::TryToBuyBooster(DiffReasonAction action) {
    if (!CanPay()) return false;
    Send<ConsumableConsumed>(ConsumableRewardSignalMeta::Unanimated({ConsumableItemType::Gold, Price()}),
                             {kDiffReason, action});
    BoosterBought();
    return true;
}

void BuyBoosterPopup::BoosterBought() {
    // Must stay ahead of the close, as it still reads the popup's properties.
    BoosterManager::Instance()->BuyBooster(Properties().booster, RewardAmount(), BoosterDiff(DiffReasonAction::buy));
    UI_Close();
}

}  // namespace od
