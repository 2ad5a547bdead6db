#pragma once

#include <array>

#include "features/tournament/tournament_items.hpp"
#include "features/tournament/tournament_joinable_popup_properties.hpp"
#include "ui/framework/screens/popup_base.hpp"

namespace od {

class TimerWidget;
class TournamentLineItemList;

/// Offers to start a race.
class TournamentJoinablePopup final : public PopupBase<TournamentJoinablePopupProperties> {
public:
    void OnCreate() override;

private:
    void BuildView();
    void On_UIOpen() override;

    Handle<CustomButton> _joinButton;
    Handle<Text> _upperDescription;
    Handle<Text> _lowerDescription;
    Handle<Image> _target;
};

/// The standings and prizes of the running race, and its outcome. Closing it for the first time starts a level.
class TournamentPopup final : public PopupBase<> {
public:
    void OnCreate() override;

private:
    /// While a race runs, and there is no button to make room for.
    static constexpr Vec2 kSmallSize{750, 1443};
    static constexpr Vec2 kDefaultSize{750, 1610};

    void BuildView();
    void On_UIOpen() override;
    void On_UIClose() override;
    void OnCloseClicked() override;
    void HandleBasedOnState();
    void ShowStandings();
    void Claim();

    Handle<Node> _panel;
    Handle<CustomButton> _claimButton;
    Handle<CustomButton> _continueButton;
    Handle<TimerWidget> _timer;
    Handle<Text> _resultText;
    Handle<TournamentLineItemList> _lineItemList;
    std::array<Handle<TournamentPrizeUI>, kPodiumPlaces> _prizes;
    bool _forceToGameplay = false;
};

}  // namespace od
