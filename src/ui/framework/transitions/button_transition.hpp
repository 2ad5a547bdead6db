#pragma once

#include <memory>

#include "engine/scene/node.hpp"

namespace od {

class ATweenTransition;

enum class ButtonTransitionState { None, UpTransition, DownTransition, Idle };

/// What a button does when pressed, released and left alone. Each may be empty.
struct ButtonAnimations {
    std::shared_ptr<ATweenTransition> downTransition;
    std::shared_ptr<ATweenTransition> upTransition;
    std::shared_ptr<ATweenTransition> idleTransition;

    /// Sinks under the finger and springs back.
    static ButtonAnimations Press();
    /// `Press`, and breathes now and then to draw the eye.
    static ButtonAnimations PressAndBreathe();
};

/// Plays one of a button's three animations at a time.
class ButtonTransition final : private Scope {
public:
    /// Stops and undoes the previous ones; call `SetTransform` first.
    void SetAnimations(ButtonAnimations animations);
    /// The scale that the node has now is the one that `Undo` restores.
    void SetTransform(Node& node);

    void PlayPointerDown() { PlayState(ButtonTransitionState::DownTransition); }
    void PlayPointerUp() { PlayState(ButtonTransitionState::UpTransition); }
    void PlayIdle() { PlayState(ButtonTransitionState::Idle); }
    void PlayState(ButtonTransitionState state);
    void Stop();
    /// Takes back whatever the animations have done to the node, running or finished.
    void Undo();
    bool HasIdleAnimation() const { return _animations.idleTransition != nullptr; }

    /// With the state that ended or was stopped.
    Event<ButtonTransitionState> OnComplete;

private:
    ATweenTransition* GetTransitionFromState(ButtonTransitionState state) const;
    void RegisterFirstState();

    ButtonAnimations _animations;
    ButtonTransitionState _currentState = ButtonTransitionState::None;
    ButtonTransitionState _lastPlayed = ButtonTransitionState::None;
    Handle<Node> _node;
};

}  // namespace od
