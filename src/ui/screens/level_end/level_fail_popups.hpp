#pragma once

#include <vector>

#include "app/items/diff_info.hpp"
#include "app/sprites/sprite_database.hpp"
#include "engine/tween/tween.hpp"
#include "sdk/core/remote_config/remote_key.hpp"
#include "ui/screens/level_end/level_end_popup.hpp"

namespace od {

class LifeRefillOffer;
class SkeletalUIAnimation;
class SkipItWidget;
class Text;

struct LevelFailRemoteConfig {
    /// Without effect: every opening of the fail popup shows the offers to continue.
    OD_REMOTE_KEY(bool, LevelFailContinueWithRewarded, false);
    /// Not read; the price is `KeepPlayingGoldPrice`.
    OD_REMOTE_KEY(int, LevelFailContinueCoin, 100);
    OD_REMOTE_KEY_WITHIN(int, LevelFailRefillCoin, 0, sdk::kNoMost, 500);
};

/// A sign that swings into view about its node's pivot.
class FinishFailLostRewardsDropdown final : public Component {
public:
    void Show();
    void Hide() { GetNode().SetActive(false); }

    float swingStartAngle = 14;
    float swingDuration = 1.2f;

private:
    Tween _appearSeq;
};

using AFinishFailPopup = LevelEndPopup<>;

/// Offers to continue a failed level for gold, a ticket or an advert. Closing it first shows, once, what is at stake.
class FinishFailPopup final : public AFinishFailPopup {
public:
    void OnCreate() override;
    void ShowLoseItemsDropDown();

private:
    void BuildView();
    void BuildLostRewardsSign(Node& panel);
    void AddLostRewardImage(const SpriteWithShadow& sprites);

    void OnPropertiesSet() override;
    void On_UIOpen() override;
    void OnCloseClicked() override;
    void ChangeButtonsState(bool isRewarded);
    void UpdateLostRewardImages(const GameplayResultData& result);
    void OnBuyClicked();
    bool TryPayForContinue(DiffReasonAction action);
    void KeepPlaying();
    void OnKeepPlayingClicked();

    Handle<CustomButton> _keepPlayingButton;
    Handle<CustomButton> _noThanksKeepPlayingButton;
    Handle<CustomButton> _buyAndContinueButton;
    Handle<SkipItWidget> _skipItKeepPlaying;
    Handle<Node> _continueWithFreeRoot;
    Handle<Node> _continueWithSkipItRoot;
    Handle<Node> _continueWithNoThanksRoot;
    Handle<Node> _rewardImagesRoot;
    Handle<SkeletalUIAnimation> _dropDownAnimation;
    Handle<FinishFailLostRewardsDropdown> _dropdown;
    Handle<Node> _highScoreText;
    Handle<Text> _scoreText;
    Handle<Text> _priceText;
    bool _isCloseClickedOnce = false;
};

/// After a level was given up: home, or another try.
class FinishFailRedirectPopup final : public AFinishFailPopup {
public:
    void OnCreate() override;

private:
    void BuildView();
    void OnCloseClicked() override;

    Handle<CustomButton> _homeButton;
    Handle<CustomButton> _retryButton;
};

/// After a level was given up with no life left: refill and try again, or go home.
class FinishFailOutOfLivesPopup final : public AFinishFailPopup {
public:
    void OnCreate() override;

private:
    /// Answers the node for the offer.
    Node& BuildView();
    void On_UIOpen() override;
    void OnCloseClicked() override;

    Handle<LifeRefillOffer> _offer;
};

}  // namespace od
