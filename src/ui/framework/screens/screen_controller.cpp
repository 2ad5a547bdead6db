/*
 * Takes a screen through its phases, hidden, open and closing, with optional transitions between
 * them. `Show` stores the properties, marks the watches that are met and then opens the node,
 * unless it is already active and has no out-transition. `Hide` ends in `OnTransitionOutFinished`,
 * at once or when the animation is done. Hooks may close the screen from within, which a changed
 * `_hideCount` tells the showing in progress.
 */
#include "ui/framework/screens/screen_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/core/type_name.hpp"
#include "ui/framework/transitions/screen_transitions.hpp"

namespace od {

ScreenId AUIScreenController::GetScreenId() const {
    return EnumFromName<ScreenId>(GetNode().Name()).value_or(ScreenId::None);
}

bool AUIScreenController::Accepts(const ScreenPropertiesPtr& properties) const {
    if (!properties || IsOwnType(*properties)) return true;
    const ScreenProperties& given = *properties;
    Log::Error("Properties passed have wrong type! ({} instead of {})", TypeName(typeid(given)),
               TypeName(PropertiesType()));
    return false;
}

bool AUIScreenController::Shows(const ScreenProperties* asked) const {
    return !asked || SameProperties(asked, _properties.get());
}

bool AUIScreenController::IsShowing(const ScreenProperties* properties) const {
    return _phase == Phase::Open && Shows(properties);
}

std::shared_ptr<const bool> AUIScreenController::WatchShowings(ScreenPropertiesPtr properties) {
    std::erase_if(_watches, [&properties](const Watch& watch) {
        const auto met = watch.met.lock();
        if (met && SameProperties(watch.properties.get(), properties.get())) *met = false;
        return !met;
    });
    auto met = std::make_shared<bool>(false);
    _watches.push_back({met, std::move(properties)});
    return met;
}

void AUIScreenController::NoteShowing() {
    std::erase_if(_watches, [this](const Watch& watch) {
        const auto met = watch.met.lock();
        if (met && Shows(watch.properties.get())) *met = true;
        return !met;
    });
}

// A screen's hooks are run logged: one that throws must not leave a transition, and with it all input, hanging.

bool AUIScreenController::Show(ScreenPropertiesPtr properties) {
    if (!Accepts(properties)) return false;
    if (properties) SetProperties(std::move(properties));
    // Taken before the hooks run. If `OnPropertiesSet` hides the screen, the count goes from, say,
    // 3 to 4 and the showing ends there instead of opening the screen again.
    const int hideCount = _hideCount;
    // Set ahead of the hooks, because `Hide` ignores a hidden screen and a hook could not close it
    // otherwise.
    _phase = Phase::Open;
    NoteShowing();
    HierarchyFixOnShow();
    RunLogged("OnPropertiesSet", [this] { OnPropertiesSet(); });
    if (hideCount != _hideCount) return true;

    // The screen is up and need not open again, but the event is still raised for whoever waits
    // for this showing.
    if (GetNode().IsActiveSelf() && !_animOut) {
        InTransitionFinished.Raise();
        return true;
    }
    Open();
    // Without an in-transition `On_UIOpenAnimationCompleted` has already run inside `Open` and may
    // have closed the screen.
    if (hideCount == _hideCount) RunLogged("On_UIOpen", [this] { On_UIOpen(); });
    return true;
}

void AUIScreenController::Open() {
    StopTransitions();
    // Set again in case stopping an out-transition has run its end, which leaves the phase at
    // `Hidden`.
    _phase = Phase::Open;
    _whileOpen.Clear();
    for (const auto& transition : {_animIn, _animOut}) {
        if (transition) transition->Restore(GetNode());
    }
    GetNode().SetActive(true);
    if (_animIn) {
        _animIn->Animate(GetNode(), Guard([this] { OnTransitionInFinished(); }));
    } else {
        OnTransitionInFinished();
    }
}

void AUIScreenController::Hide(bool animate) {
    // A second animated hiding lets the running one finish, while one without animation cuts it
    // short.
    if (_phase == Phase::Hidden || (_phase == Phase::Closing && animate)) return;
    ++_hideCount;
    _phase = Phase::Closing;
    StopTransitions();
    // If stopping has led to another phase, this hiding has nothing left to do.
    if (_phase != Phase::Closing) return;

    if (animate && _animOut && GetNode().IsActiveSelf()) {
        _animOut->Animate(GetNode(), Guard([this] { OnTransitionOutFinished(); }));
    } else {
        OnTransitionOutFinished();
    }
    RunLogged("WhileHiding", [this] { WhileHiding(); });
}

void AUIScreenController::StopTransitions() {
    for (const auto& transition : {_animIn, _animOut}) {
        if (transition) transition->Stop(GetNode());
    }
}

void AUIScreenController::OnTransitionInFinished() {
    // Set before the event, so that its listeners already find the screen visible.
    _isVisible = true;
    InTransitionFinished.Raise();
    RunLogged("On_UIOpenAnimationCompleted", [this] { On_UIOpenAnimationCompleted(); });
}

// The state changes first and the event comes last, so its listeners find the screen hidden, its
// node inactive and `On_UIClose` done.
void AUIScreenController::OnTransitionOutFinished() {
    _isVisible = false;
    _phase = Phase::Hidden;
    _whileOpen.Clear();
    GetNode().SetActive(false);
    RunLogged("On_UIClose", [this] { On_UIClose(); });
    OutTransitionFinished.Raise();
}

void AUIScreenController::OnDestroy() {
    ScreenDestroyed.Raise();
}

}  // namespace od
