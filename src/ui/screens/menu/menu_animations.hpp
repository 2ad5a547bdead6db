#pragma once

#include <vector>

#include "ui/framework/transitions/screen_transitions.hpp"

namespace od {

class CanvasGroup;

/// The parts of a screen that come and go separately.
struct MenuPanels {
    struct Sliding {
        /// At rest its anchored position is zero.
        Handle<Node> node;
        /// The side by which it leaves, as a unit vector; it goes half the screen's size that way.
        Vec2 side;
    };
    std::vector<Sliding> sliding;
    /// Too large to slide out of sight, so it shrinks away. May be empty.
    Handle<Node> center = {};
};

/// What the menu's two transitions share. `Stop` calls the pending callback.
class MenuTransition : public ATransitionComponent {
public:
    explicit MenuTransition(MenuPanels panels) : _panels(std::move(panels)) {}
    void Stop(Node& target) override;

protected:
    /// `away` is 0 for in place and 1 for out of sight.
    void MoveTo(float away, Action callWhenFinished);
    Vec2 Offset(const MenuPanels::Sliding& panel, float away) const;

    MenuPanels _panels;

private:
    void Finish();

    Tween _sequence;
    Action _previousCallbackWhenFinished;
};

class MenuInAnimation final : public MenuTransition {
public:
    using MenuTransition::MenuTransition;

    /// Finishes at once when the panels are in place, as they are after a popup.
    void Animate(Node& target, Action callWhenFinished) override;
    /// Puts the panels out of sight, from where they will next come in.
    void PutAway();
};

class MenuOutAnimation final : public MenuTransition {
public:
    using MenuTransition::MenuTransition;
    void Animate(Node& /*target*/, Action callWhenFinished) override { MoveTo(1, std::move(callWhenFinished)); }
};

/// Darkens its node, and stops touches there, between `MenuDarkenOverlayFadeIn` and `MenuDarkenOverlayFadeOut`.
class MenuDarkenOverlay final : public Component {
public:
    void OnCreate() override;

private:
    void Fade(float amount, float seconds, bool interactable);
    void SetStopsTouches(bool stops);

    Handle<CanvasGroup> _canvasGroup;
    Tween _fadeTween;
};

/// Makes the floating buttons under some nodes take turns at drawing the eye.
class FloatingButtonsController final : public Component {
public:
    explicit FloatingButtonsController(std::vector<Handle<Node>> parents)
        : _floatingButtonsParents(std::move(parents)) {}
    void OnEnable() override;

private:
    std::vector<Handle<Node>> _floatingButtonsParents;
};

}  // namespace od
