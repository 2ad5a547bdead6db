/*
 * Drives the wheel screen from the manager's spin state: a state change picks the wheel to show
 * and then the controls that go with it. A click announces the spin and has the manager choose and
 * pay the prize; the wheel's turn only plays out the slice already chosen. An advert spin puts the
 * advert between those two steps, and an unwatched advert cancels the spin.
 */
#include "features/wheel/wheel_popups.hpp"

#include <stdexcept>

#include "app/app_manager.hpp"
#include "app/common/app_log.hpp"
#include "app/signals/ad_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "features/wheel/wheel.hpp"
#include "features/wheel/wheel_manager.hpp"
#include "ui/framework/controls/text_buttons.hpp"
#include "ui/framework/widgets/countdowns/timer_text.hpp"

namespace od {

// BuildView comes first, because the listeners, Hide and ShowControls all use the handles that it
// fills.
void WheelPopup::OnCreate() {
    _wheelManager = AppManager::Instance()->Get<WheelManager>();
    BuildView();
    Listen(_freeSpinButton->OnClick, [this] { OnFreeSpinClicked(); });
    Listen(_rvSpinButton->OnClick, [this] { OnRvSpinClicked(); });
    _rvWheel->Hide();
    // Locked is none of the three states that ShowControls tests, so until the first opening there
    // is a dead free button, with no hint and no timer.
    ShowControls(WheelSpinState::Locked);
}

void WheelPopup::On_UIOpen() {
    SetCloseButtonActivity(true);
    // Needed for an opening in the NotAvailable state, which shows this wheel without setting its
    // rewards.
    _standardWheel->SetRewards(_wheelManager->CurrentFreeReward());
    WhileOpen().Listen<WheelSpinStateChanged>([this](WheelSpinState state) { UpdateUIElements(state, false); });
    WhileOpen().Listen<WheelSpinUIFinished>([this] { SetCloseButtonActivity(true); });
    UpdateUIElements(_wheelManager->SpinState(), true);
}

void WheelPopup::On_UIClose() {
    // The player cannot close it during a spin, but the game can, and the manager waits for the spin's end.
    for (const Handle<Wheel>& wheel : {_standardWheel, _rvWheel}) {
        wheel->FinishSpin();
        wheel->KillTweens();
    }
}

void WheelPopup::UpdateUIElements(WheelSpinState state, bool isInitialOpen) {
    switch (state) {
        case WheelSpinState::Locked:
            // Returns before ShowControls, so the controls stay as they were.
            return AppLog::Error("Wheel popup opened while the SpinState was locked, which is undesired!");
        case WheelSpinState::NotAvailable:
            // After the last spin, the wheel stays on its prize.
            if (isInitialOpen) {
                _standardWheel->Show(false);
                _rvWheel->Hide();
            }
            break;
        case WheelSpinState::RvSpinAvailable:
            _rvWheel->SetRewards(_wheelManager->CurrentRvReward());
            _rvWheel->Show(true);
            _standardWheel->Hide();
            break;
        case WheelSpinState::FreeSpinAvailable:
            _standardWheel->SetRewards(_wheelManager->CurrentFreeReward());
            _standardWheel->Show(true);
            _rvWheel->Hide();
            break;
        // None ends up here too. The manager starts with it, so the popup must not open before a
        // state has been calculated.
        default: throw std::out_of_range("newState");
    }
    ShowControls(state);
}

void WheelPopup::ShowControls(WheelSpinState state) {
    const bool isFree = state == WheelSpinState::FreeSpinAvailable;
    const bool isAdvert = state == WheelSpinState::RvSpinAvailable;
    const bool isWaiting = state == WheelSpinState::NotAvailable;
    // Both buttons have the same place, so exactly one is active. While the player waits it is the
    // free one, visible but not clickable.
    _freeSpinButton->GetNode().SetActive(!isAdvert);
    _freeSpinButton->SetInteractable(isFree);
    _rvSpinButton->GetNode().SetActive(isAdvert);
    _rvSpinButton->SetInteractable(isAdvert);
    _hintText->GetNode().SetActive(isFree || isAdvert);
    _hintText->SetTerm(isFree ? "Wheel/FreeHint" : "Wheel/BonusHint");
    _comebackText->SetActive(isWaiting);
    _timer->GetNode().SetActive(isWaiting);
    if (isWaiting) _timer->SetWaitUntil(_wheelManager->CountdownDate());
}

// Disabling the button keeps a second click from spending another spin while the advert or the
// wheel runs. The close button comes back with WheelSpinUIFinished, the spin button with the next
// state that offers its spin.
void WheelPopup::BeginSpin(CustomButton& button) {
    Send<WheelSpinUIStarted>();
    SetCloseButtonActivity(false);
    button.SetInteractable(false);
}

void WheelPopup::OnFreeSpinClicked() {
    BeginSpin(*_freeSpinButton);
    _standardWheel->SpinVisual(_wheelManager->GiveReward());
}

void WheelPopup::OnRvSpinClicked() {
    BeginSpin(*_rvSpinButton);
    Send<RequestRewardedAd>(RewardedAdRequest{RewardedAdOrigin::wheel_spin, GetScreenId(),
                                              Guard([this](bool watched) { OnAdvertClosed(watched); })});
}

// If the advert was not watched, the wheel never turns and so cannot report an end. What BeginSpin
// switched off is therefore switched on again here.
void WheelPopup::OnAdvertClosed(bool watched) {
    if (watched) return _rvWheel->SpinVisual(_wheelManager->GiveReward());
    SetCloseButtonActivity(true);
    _rvSpinButton->SetInteractable(true);
    _wheelManager->CancelSpin();
}

// The claim button ends up here as well. The base handles the close before the signal goes out.
void WheelRewardPopup::OnCloseClicked() {
    PopupBase::OnCloseClicked();
    Send<EnqueueRunRewards>();
}

}  // namespace od
