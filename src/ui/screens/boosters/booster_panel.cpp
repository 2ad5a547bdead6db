/*
 * Runs the booster buttons: what each corner shows, what a press does and which one is lifted
 * while aiming. A press travels from the button through OnBoosterClicked to UseOrOffer, which uses
 * the booster or asks for the buying popup. Amounts come in two ways, by ShowStock, which reads
 * the save, and by AddAmount, as flying rewards land. The panel matches the manager's events to a
 * widget by booster kind and ignores kinds it does not hold.
 */
#include "ui/screens/boosters/booster_panel.hpp"

#include "app/items/item_conversions.hpp"
#include "app/localization/amount_text.hpp"
#include "app/saves/global_save_data.hpp"
#include "app/signals/level_signals.hpp"
#include "gameplay/boosters/booster_manager.hpp"
#include "gameplay/gameplay_signals.hpp"
#include "ui/screens/boosters/black_screen_ui.hpp"
#include "ui/screens/boosters/buy_booster_popup.hpp"
#include "ui/screens/rewards/in_game_reward_animator.hpp"
#include "ui/screens/rewards/skip_it_widget.hpp"

namespace od {
namespace {

/// From the middle of the panel to that of each widget.
constexpr float kWidgetOffset = 98;

void UseOrOffer(Booster booster, Vec2 viewportPosition) {
    BoosterManager& boosters = *BoosterManager::Instance();
    if (boosters.HasBooster(booster)) {
        boosters.UseBooster({.booster = booster, .initializePosition = viewportPosition});
    } else {
        Send<ShowBuyBoosterPopup>(booster, BoosterSystemRemoteConfig::RewardedBoosterAmount);
    }
}

}  // namespace

void BoosterWidget::OnCreate() {
    _canvas = GetNode().Add<CanvasLayer>();
    // Has to come before the lines below, which use the button and the icon that it creates.
    BuildView();
    Listen(_boosterButton->OnClick,
           [this] { OnBoosterClicked.Raise(_booster, Canvas::WorldToViewport(GetNode().Position())); });
    GetNode().Add<BoosterWidgetInGameRewardAnimation>(ToConsumableItemType(_booster), ItemReachAnimTarget(),
                                                      [this](int count) { AddAmount(count); });
}

std::int64_t BoosterWidget::Stock() const {
    return SaveDataExtensions::GetConsumableItem(ToConsumableItemType(_booster)).Amount();
}

// Just one of three corners shows: the badge with stock, the ticket when there is no stock, the
// gold falls short and a ticket can be used, and the plus otherwise. The text's parent is switched
// rather than the text, so the whole badge goes with it.
void BoosterWidget::SetAmount(std::int64_t amount) {
    _amount = amount;
    const bool hasStock = amount > 0;
    const bool takesTicket = !hasStock && !BuyBoosterPopup::CanPay() && GlobalSaveData::SkipItTicket.CanUse(1);
    _amountText->SetText(ShortAmount(amount)).GetNode().Parent()->SetActive(hasStock);
    _plus->SetActive(!hasStock && !takesTicket);
    _skipItInfoOnlyWidget->GetNode().SetActive(takesTicket);
    if (takesTicket) _skipItInfoOnlyWidget->Show();
}

void BoosterWidget::AddAmount(int count) {
    // A reward is granted before it flies, so the widget may have been told of it already.
    const std::int64_t stock = Stock();
    // Counts up without passing the real stock. With 3 shown, 5 held and rewards landing one by
    // one, it shows 4 and then 5. If 5 was shown already, the difference of 0 is below the count
    // and 5 stays.
    SetAmount(stock - _amount < count ? stock : _amount + count);
}

void BoosterWidget::SetAiming(bool isAiming) {
    // One above the sheet, so 6 while aiming; otherwise the layer has no order of its own.
    _canvas->sortingOrder = isAiming ? std::optional(BlackScreenUI::kSortingOrder + 1) : std::nullopt;
    _aimingGlow->SetActive(isAiming);
}

void BoosterPanel::OnCreate() {
    _canvasGroup = GetNode().Add<CanvasGroup>();
    const auto add = [this](std::string name, Booster booster, float x) {
        auto& widget = theme::AddBox(GetNode(), std::move(name), {{x, 0}, {}}).Add<BoosterWidget>(booster);
        Listen(widget.OnBoosterClicked, &UseOrOffer);
        _boosterWidgets.emplace_back(widget);
    };
    // The centres lie 196 apart, which leaves 32 between two slots of 164.
    add("hammerWidget", Booster::Hammer, -kWidgetOffset);
    add("rainbowWidget", Booster::Rainbow, kWidgetOffset);

    // A booster may be put away while the panel is hidden, as when the level is left or started again.
    Listen(BoosterManager::OnBoosterInitialized,
           [this](Booster booster, const BoosterSpecs&) { SetAiming(booster, true); });
    Listen(BoosterManager::OnBoosterDispose,
           [this](Booster booster, const BoosterSpecs&, const std::string&) { SetAiming(booster, false); });
}

void BoosterPanel::OnEnable() {
    // Set anew at each enabling, because the listeners below last only while the panel is enabled.
    // An unlock animation that ends in the meantime goes unheard and would leave the buttons dead.
    _canvasGroup->interactable = true;
    WhileEnabled().Listen<StageUnlockedAnimStart>([this] { _canvasGroup->interactable = false; });
    WhileEnabled().Listen<StageUnlockedAnimEnd>([this] { _canvasGroup->interactable = true; });
    // The signal's count stops at the end of `int`, so the widget reads the stock itself.
    WhileEnabled().Listen<BoosterAmountChanged>([this](Booster booster, int) {
        // The signal may name a booster that has no widget here.
        if (auto* widget = Widget(booster)) widget->ShowStock();
    });
}

void BoosterPanel::Show() {
    for (const auto& widget : _boosterWidgets) widget->ShowStock();
}

// HammerPosition and RainbowPosition use the result without a check, so OnCreate must have added
// both widgets before they are called.
BoosterWidget* BoosterPanel::Widget(Booster booster) const {
    const auto match =
        std::ranges::find_if(_boosterWidgets, [=](const auto& widget) { return widget->Kind() == booster; });
    return match == _boosterWidgets.end() ? nullptr : match->Get();
}

void BoosterPanel::SetAiming(Booster booster, bool isAiming) {
    if (auto* widget = Widget(booster)) widget->SetAiming(isAiming);
}

}  // namespace od
