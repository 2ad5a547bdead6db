#pragma once

#include "engine/render/sprite.hpp"
#include "ui/framework/screens/window_controller.hpp"

namespace od {

class BoosterPanel;
class CustomButton;
class FingerMovementNotifier;
class GameProgressBarWidget;
class Image;
class SkipItInfoOnlyWidget;
class Text;

/// The HUD of a level. It also passes the player's finger to the board, and the level's news to the popups.
class GameplayWindow final : public AWindowController<> {
public:
    // Where the features put their widgets; see src/game/register_feature_widgets.cpp.

    /// Two empty, inactive nodes that take turns in one place while both are active.
    Node& NoAdsButton() const { return *_noAdsButton; }
    Node& LimitedOfferButton() const { return *_limitedOfferButton; }
    /// Fills the window, in front of the HUD: for the banners that slide over a level.
    Node& NotificationArea() const { return *_notificationArea; }

    void OnCreate() override;
    void OnStart() override;

private:
    void On_UIOpen() override;
    void On_UIClose() override;

    void BuildView();
    void BuildScoreRow();
    void BuildScoreBoard(Node& row);
    void BuildToolRow();
    void BuildBannerArea();
    void ShowBannerArea(bool shown);

    void ListenToFinger();
    void ListenToLevel();
    void ListenToButtons();
    void ListenToFeatures();
    void Initialize(bool isLevelEmpty);
    void ShowNextPiece(Sprite piece, Sprite face);
    void OnEnableClearSmallPieces(bool show);
    void OnClearSmallPiecesClicked();
    void OnRestartClicked();

    Handle<FingerMovementNotifier> _fingerMovementNotifier;
    Handle<Node> _tutorialSliderWidget;
    Handle<Text> _scoreText;
    Handle<Text> _bestScoreText;
    Handle<GameProgressBarWidget> _gameProgressBarWidget;
    Handle<Image> _nextItemImage;
    Handle<Image> _nextItemFaceImage;
    Handle<Node> _toolRow;
    Handle<BoosterPanel> _boosterPanel;
    Handle<CustomButton> _restartButton;
    Handle<CustomButton> _homeButton;
    Handle<CustomButton> _shopButton;
    Handle<CustomButton> _clearSmallPiecesButton;
    Handle<SkipItInfoOnlyWidget> _cleanSkipItWidget;
    Handle<Node> _tournamentButton;
    Handle<Node> _bannerArea;
    Handle<CustomButton> _closeBannerButton;
    Handle<Node> _noAdsButton;
    Handle<Node> _limitedOfferButton;
    Handle<Node> _notificationArea;
    Subscription _adBreakRelay;
};

}  // namespace od
