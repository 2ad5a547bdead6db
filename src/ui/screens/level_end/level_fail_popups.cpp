/*
 * Runs the popups that follow a failed level. FinishFailPopup gathers the pictures of lost rewards
 * when gameplay ends and resets its buttons on opening. From there a payment or a successful
 * skip-it result continues the level, declining leads to the leaderboard or home, and closing
 * reports the failure. The two other popups offer a retry or the way home, mostly by way of a
 * possible interstitial.
 */
#include "ui/screens/level_end/level_fail_popups.hpp"

#include "app/localization/amount_text.hpp"
#include "app/saves/global_save_data.hpp"
#include "app/signals/app_signals.hpp"
#include "app/signals/item_signals.hpp"
#include "app/signals/level_signals.hpp"
#include "app/signals/ui_signals.hpp"
#include "features/store/store_manager.hpp"
#include "gameplay/orchardrop_remote_config.hpp"
#include "gameplay/orchardrop_save_data.hpp"
#include "ui/framework/animations/custom_animations.hpp"
#include "ui/framework/widgets/ui_extensions.hpp"
#include "ui/screens/common/life_refill_offer.hpp"
#include "ui/screens/rewards/skip_it_widget.hpp"

namespace od {
namespace {

// A negative price from the remote config counts as 0, so continuing cannot pay out gold.
int ContinuePrice() {
    return std::max(OrchardropRemoteConfig::KeepPlayingGoldPrice, 0);
}

}  // namespace

void FinishFailLostRewardsDropdown::Show() {
    Node& sign = GetNode().SetLocalRotation(swingStartAngle);
    sign.SetActive(true);
    // The group starts transparent, so the jump to the start angle is not seen.
    auto& group = sign.GetOrAdd<CanvasGroup>();
    group.SetAlpha(0);
    // A sequence still running from an earlier call would go on driving the same rotation and
    // alpha.
    _appearSeq.Kill();
    _appearSeq = Tweens().Sequence();
    // Both tweens start together; the fade settles early while the elastic rotation is still
    // swinging.
    _appearSeq.Append(Tweens().Rotate(sign, 0, swingDuration).Ease(Ease::OutElastic))
        .Join(Tweens().Fade(group, 1, swingDuration).Ease(Ease::OutQuart));
}

void FinishFailPopup::OnCreate() {
    // The view comes first, since the lines below use the handles it fills.
    BuildView();
    _dropDownAnimation->Initialize();
    _skipItKeepPlaying->SetData(GetScreenId(), {DiffReason::level_fail, DiffReasonAction::skip_it},
                                RewardedAdOrigin::finish_fail_continue);

    // Listened to from creation on, not just while open: On_UIOpen does not rebuild the pictures,
    // so they have to be ready by then. A won level leaves them as they were.
    Listen<GameplayFinished>([this](bool isSuccess, const GameplayResultData& result) {
        if (!isSuccess) UpdateLostRewardImages(result);
    });
    Listen<RemoteConfigFetched>([this] { ChangeButtonsState(LevelFailRemoteConfig::LevelFailContinueWithRewarded); });
    Listen(_keepPlayingButton->OnClick, [this] { OnKeepPlayingClicked(); });
    Listen(_noThanksKeepPlayingButton->OnClick, [this] { OnKeepPlayingClicked(); });
    Listen(_buyAndContinueButton->OnClick, [this] { OnBuyClicked(); });
    Listen(_skipItKeepPlaying->OnResult, [this](bool success) {
        if (success) KeepPlaying();
    });
}

void FinishFailPopup::On_UIOpen() {
    _isCloseClickedOnce = false;
    // Puts the sign back to its starting pose and hides it, in case the last opening ended with
    // the warning in view.
    _dropDownAnimation->UseSetupPose();
    _dropdown->Hide();
    ChangeButtonsState(true);
    // Not a score that merely equals the best, as a first game at 0 points would: one that has raised it.
    _highScoreText->SetActive(OrchardropSaveData::IsNewBestScore());
    _scoreText->SetText(std::to_string(OrchardropSaveData::lastScore));
    // Once the store closes, enough gold pays for the continue without another tap. A shortfall is
    // ignored here, unlike in OnBuyClicked, so NotEnoughConsumable is not sent again.
    WhileOpen().Listen<StorePopupClosed>([this] { TryPayForContinue(DiffReasonAction::buy_auto); });
}

/// Also on coming back from the store, where the player may have bought tickets instead of gold.
void FinishFailPopup::OnPropertiesSet() {
    _priceText->SetText(ShortAmount(ContinuePrice()));
    // The gold button and the skip-it widget share one spot, so exactly one of them is made
    // active.
    const bool forGold = StoreManager::OffersGoldPrice(ContinuePrice());
    _buyAndContinueButton->GetNode().SetActive(forGold);
    _skipItKeepPlaying->GetNode().SetActive(!forGold);
    if (!forGold) _skipItKeepPlaying->Show();
}

void FinishFailPopup::ChangeButtonsState(bool isRewarded) {
    _continueWithSkipItRoot->SetActive(isRewarded);
    _continueWithNoThanksRoot->SetActive(isRewarded);
    _continueWithFreeRoot->SetActive(!isRewarded);
}

// Shows a life unless lives are infinite, gold if some was earned, and event items if there is a
// mission with progress: between none and three pictures. OnCloseClicked takes their count as the
// sign that something is at stake, so other children under this root would bring up the warning
// too.
void FinishFailPopup::UpdateLostRewardImages(const GameplayResultData& result) {
    _rewardImagesRoot->DestroyChildren();
    const auto& items = SpriteDatabase::ConsumableItem();
    if (!GlobalSaveData::Health.IsInfinite()) AddLostRewardImage(items.GetSprite(ConsumableItemType::Health));
    if (result.gold.amount > 0) AddLostRewardImage(items.GetSprite(result.gold.itemType));
    const auto& event = result.progressiveEvent;
    if (event.itemType != ProgressiveEventMissionType::None && event.amount > 0) {
        AddLostRewardImage(UIHelper::GetMissionSprite(event.itemType));
    }
}

void FinishFailPopup::OnBuyClicked() {
    if (TryPayForContinue(DiffReasonAction::buy)) return;
    Send<NotEnoughConsumable>(std::string(EnumName(GetScreenId())), ConsumableItemType::Gold, ContinuePrice());
}

// Either spends the gold and continues, or changes nothing and answers false, which leaves the
// response to a shortfall to the caller.
bool FinishFailPopup::TryPayForContinue(DiffReasonAction action) {
    if (!GlobalSaveData::Gold.CanUse(ContinuePrice())) return false;
    Send<ConsumableConsumed>(ConsumableRewardSignalMeta::Unanimated({ConsumableItemType::Gold, ContinuePrice()}),
                             {DiffReason::level_fail, action});
    KeepPlaying();
    return true;
}

// Shared end of the paid and the skip-it way; the caller has settled the price before it gets
// here.
void FinishFailPopup::KeepPlaying() {
    UI_Close();
    Send<KeepPlayingTheGame>();
}

// Declines the offers. A best score that has changed leads to the leaderboard without requesting
// an interstitial; otherwise one may run before FailToHome is sent.
void FinishFailPopup::OnKeepPlayingClicked() {
    if (OrchardropSaveData::userHighScoreDifference != 0) {
        // The standings lead home: this popup's offers are over, and it does not linger beneath them.
        UI_Close();
        Send<OpenLeaderboardPopup>();
    } else {
        LeaveAfterInterstitial<FailToHome>(InterstitialAdOrigin::finish_fail_retry);
    }
}

void FinishFailPopup::OnCloseClicked() {
    // The flag is set by the first close even if there is nothing to warn about. With pictures
    // present, the first close shows the sign and the popup stays open; the second one leaves.
    // On_UIOpen clears the flag for the next opening.
    const bool isWarned = std::exchange(_isCloseClickedOnce, true);
    if (!isWarned && _rewardImagesRoot->ChildCount() > 0) return ShowLoseItemsDropDown();
    UI_Close();
    Send<GameFailed>();
    Send<CloseLevelFail>();
}

void FinishFailPopup::ShowLoseItemsDropDown() {
    _dropdown->Show();
    _dropDownAnimation->Animate();
}

void FinishFailRedirectPopup::OnCreate() {
    BuildView();
    // The home button and the frame's close button take the same way out.
    Listen(_homeButton->OnClick, [this] { OnCloseClicked(); });
    Listen(_retryButton->OnClick,
           [this] { AfterInterstitial(InterstitialAdOrigin::finish_fail_retry, [] { Send<RetryGame>(); }); });
}

void FinishFailRedirectPopup::OnCloseClicked() {
    LeaveAfterInterstitial<FailToHome>(InterstitialAdOrigin::finish_fail_to_home);
}

void FinishFailOutOfLivesPopup::OnCreate() {
    _offer = BuildView().Add<LifeRefillOffer>(
        LifeRefillOffer::Terms{GetScreenId(), DiffReason::level_fail, RewardedAdOrigin::finish_fail_retry});
    Listen(_offer->OnRefilledForGold,
           [this] { AfterInterstitial(InterstitialAdOrigin::finish_fail_retry, [] { Send<RetryGame>(); }); });
    // A refill earned by an advert goes straight to the retry, while one paid in gold may still
    // pass an interstitial.
    Listen(_offer->OnRefilledForAdvert, [] { Send<RetryGame>(); });
}

void FinishFailOutOfLivesPopup::On_UIOpen() {
    // The price is read at each opening, so a changed remote value counts from the next one.
    _offer->Show(LevelFailRemoteConfig::LevelFailRefillCoin);
}

void FinishFailOutOfLivesPopup::OnCloseClicked() {
    LeaveAfterInterstitial<FailToHome>(InterstitialAdOrigin::finish_fail_to_home);
}

}  // namespace od
