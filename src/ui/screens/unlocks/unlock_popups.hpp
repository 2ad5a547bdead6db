#pragma once

#include "app/ads/ad_requests.hpp"
#include "engine/tween/tween.hpp"
#include "ui/framework/screens/popup_base.hpp"
#include "ui/screens/unlocks/unlock_popup_properties.hpp"

namespace od {

class Image;
class SkipItWidget;
class Text;

/// Asks for a possible interstitial a moment after a popup has gone. A new request replaces one that still waits.
class DelayedInterstitial final : public Scope {
public:
    void Request(InterstitialAdOrigin origin, ScreenId screenId);

private:
    Tween _adTween;
};

/// A piece with its face, before a sunburst on a card of its colour.
class PieceShowcase final : public Component {
public:
    void Show(const PieceVisuals& piece);
    void OnCreate() override;

private:
    Handle<Image> _bgImage;
    Handle<Image> _itemImage;
    Handle<Image> _itemFaceImage;
};

/// Announces a progress level before an interstitial; when none is ready it closes as it opens.
class NewGameProgressLevelPopup final : public PopupBase<NewGameProgressLevelPopupProperties> {
public:
    void OnCreate() override;
    void HandlePotentialInter(bool hasInter);

private:
    void On_UIOpen() override;
    void On_UIClose() override;

    Handle<Text> _newLevelText;
    DelayedInterstitial _advert;
    bool _hasInter = false;
};

/// Announces a piece and offers nothing.
class NewPieceUnlockedPopup final : public PopupBase<NewPieceUnlockedPopupProperties> {
public:
    void OnCreate() override;

private:
    void On_UIOpen() override;
    void On_UIClose() override { _advert.Request(InterstitialAdOrigin::new_piece_unlocked_popup_open, GetScreenId()); }

    Handle<PieceShowcase> _showcase;
    Handle<Text> _titleItemName;
    Handle<Text> _reachedItemText;
    DelayedInterstitial _advert;
};

/// Announces a piece, and may offer to swap the one in hand for it, for a ticket or an advert.
class NewPieceUnlockedRewardedPopup final : public PopupBase<NewPieceUnlockedRewardedPopupProperties> {
public:
    void OnCreate() override;

private:
    void BuildView();
    void ChangeButtonsState(bool isRewarded);
    void On_UIOpen() override;
    void OnContinueClicked();

    Handle<Node> _panel;
    Handle<PieceShowcase> _showcase;
    Handle<Text> _upperText;
    Handle<Text> _description;
    Handle<SkipItWidget> _skipItWidget;
    Handle<CustomButton> _noThanksButton;
    Handle<CustomButton> _continueButton;
};

class NewSetUnlockedPopup final : public PopupBase<NewSetUnlockedPopupProperties> {
public:
    void OnCreate() override;

private:
    void OnPropertiesSet() override;

    Handle<Image> _pieceImage;
};

class NewStageUnlockedPopup final : public PopupBase<> {
public:
    void OnCreate() override;

private:
    void On_UIClose() override { _advert.Request(InterstitialAdOrigin::new_stage_unlocked_popup_open, GetScreenId()); }

    DelayedInterstitial _advert;
};

}  // namespace od
