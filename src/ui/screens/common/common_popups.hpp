#pragma once

#include "ui/framework/screens/popup_base.hpp"
#include "ui/screens/rewards/reward_popup.hpp"

namespace od {

class LifeRefillOffer;
class SkipItWidget;
class Text;

/// Gives notice of an interstitial during a level, and pays a little gold after it.
class AdBreakPopup final : public PopupBase<> {
public:
    void OnCreate() override;

private:
    void On_UIOpen() override;
    static void GiveReward();

    Handle<Text> _goldText;
};

struct StartWithPieceRewardedPopupProperties : WindowProperties {};

/// Offers to fill an empty box for a ticket or an advert.
class StartWithPieceRewardedPopup final : public PopupBase<StartWithPieceRewardedPopupProperties> {
public:
    void OnCreate() override;

private:
    void BuildView();
    void On_UIOpen() override;

    Handle<SkipItWidget> _skipItWidget;
    Handle<CustomButton> _noThanksButton;
};

class MoreLivesPopup final : public PopupBase<> {
public:
    void OnCreate() override;

private:
    /// Answers the node for the offer.
    Node& BuildView();
    void On_UIOpen() override;
    void ShowLives();

    Handle<LifeRefillOffer> _offer;
    Handle<Text> _currentHealthText;
};

class PlayerNoHealthPopup final : public PopupBase<> {
public:
    void OnCreate() override;
};

/// Shows rewards that have been granted already.
class GenericRewardPopup final : public ARewardPopup<> {
public:
    void OnCreate() override;

private:
    void On_UIOpen() override;
    void On_UIClose() override;

    Handle<Text> _titleText;
};

/// Stays until the connection is back.
class ConnectionRequiredPopup final : public PopupBase<> {
public:
    void OnCreate() override;

private:
    void BuildView();
    void On_UIOpen() override;

    Handle<CustomButton> _refreshButton;
};

/// Ends start-up for a version that is too old; it never closes.
class UpdateRequiredPopup final : public PopupBase<> {
public:
    void OnCreate() override;

private:
    void BuildView();

    Handle<CustomButton> _updateButton;
};

}  // namespace od
