/*
 * Runs the shop popup by linking the selection panel, the preview and the two buttons. A chosen
 * set is announced by signal and then previewed. While a page switches or a random unlock runs,
 * both buttons are disabled, and the callback at the end enables them and checks the unlock button
 * again.
 */
#include "features/skin_shop/shop_popup.hpp"

#include "app/signals/feature_signals.hpp"
#include "features/skin_shop/shop_manager.hpp"
#include "features/skin_shop/shop_selection_panel.hpp"
#include "gameplay/gameplay_signals.hpp"
#include "ui/screens/rewards/skip_it_widget.hpp"

namespace od {

void ShopPopup::OnCreate() {
    BuildView();
    Listen<PieceSpritesPrepared>([this](const auto& sets) { _selectionPanel->Prepare(sets); });
    Listen(_resumeButton->OnClick, [this] { UI_Close(); });

    Listen(_selectionPanel->SkinSelected, [this](const std::string& setId) {
        Send<PieceSkinChanged>(setId);
        _previewPanel->ChangePreviews(setId);
    });
    Listen(_selectionPanel->PageSwitchStarted, [this] { SetButtonsInteractable(false); });
    Listen(_selectionPanel->PageSwitchFinished, [this] {
        SetButtonsInteractable(true);
        PerformRewardedButtonCheck();
    });

    _skipItWidget->SetData(GetScreenId(), {DiffReason::shop, DiffReasonAction::open_new_piece_set},
                           RewardedAdOrigin::open_new_piece_set);
    Listen(_skipItWidget->OnResult, [this](bool success) {
        if (success) UnlockRandomSet();
    });
}

void ShopPopup::On_UIOpen() {
    // The page comes first, because the button check counts the locked sets of the active page.
    _selectionPanel->ShowInitialPage();
    PerformRewardedButtonCheck();
    _previewPanel->ChangePreviews(*ShopSaveData::currentSkinId);
}

void ShopPopup::OnCloseClicked() {
    // Closing follows the resume button's state, so the popup cannot be closed this way during a
    // page switch or an unlock.
    if (_resumeButton->IsInteractable()) UI_Close();
}

void ShopPopup::SetButtonsInteractable(bool interactable) {
    _resumeButton->SetInteractable(interactable);
    _skipItWidget->SetInteractable(interactable);
}

void ShopPopup::PerformRewardedButtonCheck() {
    // With no locked set on this page there is nothing to draw, even if other pages still have
    // some.
    _skipItWidget->GetNode().SetActive(_selectionPanel->GetActivePageLockedItemCount() > 0);
    _skipItWidget->Show();
}

void ShopPopup::UnlockRandomSet() {
    SetButtonsInteractable(false);
    _selectionPanel->SelectRandomSetFromActivePage([this] {
        SetButtonsInteractable(true);
        PerformRewardedButtonCheck();
    });
}

}  // namespace od
