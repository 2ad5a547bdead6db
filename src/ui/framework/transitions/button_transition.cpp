/*
 * Runs a button's press, release and idle animations on one node, one at a time. _currentState is
 * the animation now running and _lastPlayed the one whose effect Undo can still take back after it
 * has ended. Changing the animations or the node first stops and undoes the old ones, then lets
 * the new ones register the node's state.
 */
#include "ui/framework/transitions/button_transition.hpp"

#include "ui/framework/transitions/tween_transitions.hpp"

namespace od {
namespace {

using State = ButtonTransitionState;

constexpr float kPressedScale = 0.92f;
constexpr float kSinkSeconds = 0.06f;
constexpr float kSpringSeconds = 0.18f;

}  // namespace

ButtonAnimations ButtonAnimations::Press() {
    // The way down is three times as quick as the way up, and OutBack overshoots before it
    // settles, which makes the spring.
    return {std::make_shared<ScaleChangeTransition>(kPressedScale, kSinkSeconds),
            std::make_shared<ScaleChangeTransition>(1.0f, kSpringSeconds, Ease::OutBack), nullptr};
}

ButtonAnimations ButtonAnimations::PressAndBreathe() {
    ButtonAnimations animations = Press();
    animations.idleTransition = std::make_shared<BreathTransition>(BreathTransition::Settings{});
    return animations;
}

void ButtonTransition::SetAnimations(ButtonAnimations animations) {
    // Both calls look up the old transition in _animations, so they must come before it is
    // replaced.
    Stop();
    Undo();
    _animations = std::move(animations);
    RegisterFirstState();
}

void ButtonTransition::SetTransform(Node& node) {
    Stop();
    Undo();
    _node = node;
    RegisterFirstState();
}

void ButtonTransition::RegisterFirstState() {
    for (const State state : {State::DownTransition, State::UpTransition, State::Idle}) {
        if (auto* transition = GetTransitionFromState(state)) transition->RegisterFirstState(*_node);
    }
}

void ButtonTransition::PlayState(State state) {
    auto* transition = GetTransitionFromState(state);
    // Asking for the running state again does not restart it, and a state without an animation
    // leaves the running one alone.
    if (!transition || state == _currentState) return;
    // Must precede the assignment below, because Stop finds what to stop through _currentState.
    Stop();
    _currentState = _lastPlayed = state;
    // The state is cleared before listeners hear of it, so one that plays another state from
    // OnComplete does not have it wiped afterwards.
    transition->Animate(*_node, Guard([this] { OnComplete.Raise(std::exchange(_currentState, State::None)); }));
}

void ButtonTransition::Stop() {
    if (auto* transition = GetTransitionFromState(_currentState)) transition->Stop(*_node);
}

void ButtonTransition::Undo() {
    // Clearing _lastPlayed makes a second Undo do nothing.
    if (auto* transition = GetTransitionFromState(std::exchange(_lastPlayed, State::None))) transition->Undo(*_node);
}

ATweenTransition* ButtonTransition::GetTransitionFromState(State state) const {
    // Without a node every lookup is empty, so Stop, Undo and PlayState do nothing until
    // SetTransform is called.
    if (!_node) return nullptr;
    switch (state) {
        case State::UpTransition: return _animations.upTransition.get();
        case State::DownTransition: return _animations.downTransition.get();
        case State::Idle: return _animations.idleTransition.get();
        case State::None: break;
    }
    return nullptr;
}

}  // namespace od
