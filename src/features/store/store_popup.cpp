/*
 * Runs the store's popups and its menu page: what they do on opening, on closing and when their
 * buttons are pressed. Each popup's OnCreate calls BuildView first, because that assigns the
 * handles it then listens to. The need-gold popup passes its required amount on through a signal
 * to open the store, and the store popup closes itself once its front reports that the need is
 * met.
 */
#include "features/store/store_popup.hpp"

#include "app/saves/global_save_data.hpp"
#include "app/signals/analytics_signals.hpp"
#include "app/signals/feature_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "app/signals/ui_signals.hpp"
#include "engine/text/text.hpp"
#include "features/store/store_front.hpp"
#include "features/store/store_manager.hpp"
#include "ui/framework/controls/custom_button.hpp"
#include "ui/framework/screens/ui_frame_helper.hpp"
#include "ui/screens/hud/currency_panel.hpp"

namespace od {
namespace {

void ShowCurrenciesAbovePopups(bool above) {
    AUIScreenController* panel = UIFrameHelper::Instance()->GetUIFrame().FindScreen(ScreenId::CurrencyPanel);
    // Does nothing if the panel is not found or is of another type, as the cast then gives null.
    if (auto* currencies = dynamic_cast<CurrencyPanel*>(panel)) currencies->SetAbovePopups(above);
}

}  // namespace

void StorePopup::OnCreate() {
    BuildView();
    Listen(_front->OnNeedMet, [this] { UI_Close(); });
}

void StorePopup::On_UIOpen() {
    const StorePopupProps& props = Properties();
    const auto item = static_cast<ConsumableItemType>(props.consumableReason);
    // A reason of -1 is no defined item, so the store opens without a need to meet.
    _front->Open({IsDefined(item) ? std::optional(item) : std::nullopt, props.requiredAmount});
    ShowCurrenciesAbovePopups(true);
    Send<ScreenOpenAnalyticsSignal>(EnumName(GetScreenId()), props.openedFrom.empty() ? "unknown" : props.openedFrom);
}

void StorePopup::On_UIClose() {
    // Undoes the raising in On_UIOpen; the two have to stay paired.
    ShowCurrenciesAbovePopups(false);
    Send<StorePopupClosed>();
}

void StorePage::OnCreate() {
    Node& front = GetNode().AddChild("storeFront").Stretch().Add<StoreFront>().GetNode();
    Listen<StoreInitialized>([this, &front] {
        // Availability is a remote value, so it is read when the store reports itself initialized
        // and not while the page is being created.
        if (StoreManager::Available()) return;
        front.SetActive(false);
        ShowClosedStall();
    });
}

void PurchaseCompletedPopup::OnCreate() {
    BuildView();
    Listen(_continueButton->OnClick, [this] {
        Send<PurchaseCompletedPopupClosed>();
        UI_Close();
    });
}

void PurchaseCompletedPopup::On_UIOpen() {
    Send<EnqueueRunRewards>();
}

void CloseUnlessConfirmationIsUp(WindowController& offer) {
    // The prize of the purchase may be shown over the offer already; only the confirmation keeps it open.
    const auto* confirmation = UIFrameHelper::Instance()->GetUIFrame().FindScreen(ScreenId::PurchaseCompletedPopup);
    // A confirmation that exists but is not shown does not count, so the offer closes.
    if (!confirmation || !confirmation->IsShown()) offer.UI_Close();
}

void StoreNeedGoldPopup::OnCreate() {
    BuildView();
    Listen(_storeButton->OnClick, [this] {
        UI_Close();
        Send<OpenStorePopup>(EnumName(GetScreenId()), static_cast<int>(ConsumableItemType::Gold),
                             Properties().requiredAmount);
    });
}

void StoreNeedGoldPopup::OnPropertiesSet() {
    // Needing 900 with 650 in hand shows 250. If the player has gained enough meanwhile, the
    // negative result is shown as 0.
    const std::int64_t missing = Properties().requiredAmount - GlobalSaveData::Gold.Amount();
    _descriptionText->SetParameter({"AMOUNT", std::max<std::int64_t>(missing, 0)});
}

}  // namespace od
