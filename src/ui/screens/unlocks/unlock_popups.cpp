/*
 * Fills the unlock popups from their properties and decides how they leave the screen. The level
 * popup closes first and asks for its interstitial from On_UIClose through DelayedInterstitial,
 * while the rewarded popup asks first and closes from the request's callback. A successful skip-it
 * result takes a third way: it closes the popup and then announces the changed piece.
 */
#include "ui/screens/unlocks/unlock_popups.hpp"

#include "app/ads/ad_remote_config.hpp"
#include "app/localization/localization_helper.hpp"
#include "app/signals/ad_signals.hpp"
#include "engine/locale/localization.hpp"
#include "gameplay/gameplay_signals.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/managers/ads/ad_manager.hpp"
#include "ui/screens/rewards/skip_it_widget.hpp"

namespace od {
namespace {

/// A piece without a translation goes by its own name.
std::string DisplayName(const std::string& itemName) {
    // HasTerm comes first, so a name without a term does not reach GetFruitTranslation. A term
    // whose translation is empty falls back to the name too.
    const bool isTranslated = Use<Localization>().HasTerm(std::string(LocalizationHelper::FruitPrefix) + itemName);
    const std::string translation = isTranslated ? LocalizationHelper::GetFruitTranslation(itemName) : "";
    return translation.empty() ? itemName : translation;
}

}  // namespace

void DelayedInterstitial::Request(InterstitialAdOrigin origin, ScreenId screenId) {
    _adTween.Kill();
    // Both values are captured by copy, because the call runs after Request has returned.
    const auto request = [origin, screenId] { Send<RequestPotentialInterstitialAd>({origin, screenId}); };
    _adTween = Tweens().DelayedCall(AdRemoteConfig::NewGameProgressLevelPopupAdDelay, request).Unscaled();
}

void NewGameProgressLevelPopup::On_UIOpen() {
    _newLevelText->SetText(std::to_string(Properties().newLevel));
    // Ads() can be null, which counts as having no interstitial.
    const auto* ads = sdk::MarketingSDK::Ads();
    HandlePotentialInter(ads && ads->IsInterstitialAvailable());
}

void NewGameProgressLevelPopup::HandlePotentialInter(bool hasInter) {
    // Must be set before UI_Close, since On_UIClose reads it: with false the popup goes without
    // requesting an advert.
    _hasInter = hasInter;
    if (!hasInter) UI_Close();
}

void NewGameProgressLevelPopup::On_UIClose() {
    if (_hasInter) _advert.Request(InterstitialAdOrigin::new_game_progress_level_popup_open, GetScreenId());
}

void NewPieceUnlockedPopup::On_UIOpen() {
    const std::string name = DisplayName(Properties().itemName);
    _showcase->Show(Properties().item);
    _titleItemName->SetText(name);
    _reachedItemText->SetParameter({"FRUIT", name});
}

void NewPieceUnlockedRewardedPopup::OnCreate() {
    BuildView();
    _skipItWidget->SetData(GetScreenId(), {DiffReason::new_piece_unlock, DiffReasonAction::skip_it},
                           RewardedAdOrigin::new_piece_unlocked_popup);
    // Both buttons mean the same thing; ChangeButtonsState shows one or the other, depending on
    // whether a swap is offered.
    Listen(_noThanksButton->OnClick, [this] { OnContinueClicked(); });
    Listen(_continueButton->OnClick, [this] { OnContinueClicked(); });
    Listen(_skipItWidget->OnResult, [this](bool success) {
        // After a failure the popup stays open, with the no-thanks button still there to leave by.
        if (!success) return;
        UI_Close();
        Send<CurrentPieceChangedWithMaxPiece>();
    });
}

void NewPieceUnlockedRewardedPopup::On_UIOpen() {
    const bool offersSwap = Properties().isRewardedTriggered;
    const TermParameter piece{"FRUIT", DisplayName(Properties().itemName)};
    _showcase->Show(Properties().item);
    _upperText->SetTerm(offersSwap ? "Unlock/Stage" : "Unlock/Reached", {piece});
    _description->SetParameter(piece);
    ChangeButtonsState(offersSwap);
    if (offersSwap) _skipItWidget->Show();
}

void NewPieceUnlockedRewardedPopup::OnContinueClicked() {
    if (!AdRemoteConfig::IsNewFruitUnlockInterstitialEnabled) return UI_Close();
    // The popup stays up until the request calls back, so whoever handles the signal must run the
    // callback for it to close.
    Send<RequestPotentialInterstitialAd>(
        {InterstitialAdOrigin::new_piece_unlocked_popup, GetScreenId(), Guard([this] { UI_Close(); })});
}

void NewSetUnlockedPopup::OnPropertiesSet() {
    _pieceImage->SetSprite(Properties().pieceSprite);
}

}  // namespace od
