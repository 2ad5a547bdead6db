#pragma once

#include "ui/framework/transitions/screen_transitions.hpp"

namespace od {

class CanvasGroup;

/// Fades the HUD in or out; it takes touches only on its way in. `Stop` jumps to the end and drops the callback.
class GameplayWindowAnim final : public ATransitionComponent {
public:
    explicit GameplayWindowAnim(TransitionDirection direction) : _hide(direction == TransitionDirection::Out) {}

    void OnCreate() override;
    void Animate(Node& target, Action callWhenFinished) override;
    void Stop(Node& target) override;

private:
    float EndAlpha() const { return _hide ? 0 : 1; }

    bool _hide;
    Handle<CanvasGroup> _canvasGroup;
    Tween _tween;
};

/// Keeps the two offer buttons at the window's left edge, its node, and swaps them on `ChangeOfferButton`.
class OfferButtonCarousel final : public Component {
public:
    Node& NoAdsButton() const { return *_noAdsButton; }
    Node& LimitedOfferButton() const { return *_limitedOfferButton; }

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    bool IsLimitedOfferInView() const;
    void Swap();

    Handle<Node> _noAdsButton;
    Handle<Node> _limitedOfferButton;
    Tween _swap;
};

/// Flies its node from each fruit that counts for the tournament to the tournament's button, while that is shown.
class TournamentTargetFlight final : public Component {
public:
    explicit TournamentTargetFlight(Node& tournamentButton) : _tournamentButton(tournamentButton) {}
    void OnCreate() override;

private:
    void Fly(Vec2 from);
    void Arrive();

    Handle<Node> _tournamentButton;
    Tween _flight;
    Tween _punch;
};

}  // namespace od
