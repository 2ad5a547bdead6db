#pragma once

#include "ui/framework/screens/window_controller.hpp"

namespace od {

class CustomButton;
class FingerDownReceiverWidget;
class Image;
class MenuInAnimation;
class Text;

/// The game's home between levels: the store, orchard and settings pages, above the navigation bar that it shows.
class MenuWindow final : public AWindowController<> {
public:
    // Where the features put their widgets; see src/game/register_feature_widgets.cpp.

    /// Each lines up as many as four floating buttons, from the top.
    Node& LeftColumn() const { return *_leftColumn; }
    Node& RightColumn() const { return *_rightColumn; }
    /// Under the currency row.
    Node& EventBar() const { return *_eventBar; }
    /// The store page between the currency row and the navigation bar.
    Node& StorePage() const { return *_storePage; }

    void OnCreate() override;

private:
    void OnPropertiesSet() override;
    void On_UIOpen() override;
    void WhileHiding() override;
    void On_UIClose() override;

    void BuildView();
    void BuildHeader(Node& header);
    Node& BuildStall(Node& page);
    void Play() const;
    void ShowAvatar();

    Handle<CustomButton> _playButton;
    Handle<CustomButton> _shareButton;
    Handle<CustomButton> _leaderboardButton;
    Handle<CustomButton> _storeButton;
    Handle<FingerDownReceiverWidget> _fingerDownReceiverWidget;
    Handle<Text> _bestScoreText;
    Handle<Image> _avatar;
    Handle<Node> _leftColumn;
    Handle<Node> _rightColumn;
    Handle<Node> _eventBar;
    Handle<Node> _storePage;
    Handle<MenuInAnimation> _entrance;
};

}  // namespace od
