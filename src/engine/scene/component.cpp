/*
 * Folds the created, enabled, destroyed and node-active conditions into one running state, and
 * calls the enable and disable hooks only when that state flips.
 */
#include "engine/scene/component.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene.hpp"

namespace od {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

Scope& Component::WhileEnabled() {
    if (!_whileEnabled) _whileEnabled = std::make_unique<Scope>();
    return *_whileEnabled;
}

void Component::Destroy() {
    _node->GetScene().DestroyLater(*this);
}

void Component::RefreshRunning() {
    const bool running = _created && _enabled && !_destroyed && _node->IsActive();
    if (running == _running) return;
    // Stored before the hooks run, so a hook that calls SetEnabled is compared with the new state.
    _running = running;
    if (running) {
        if (!_started) _node->GetScene().QueueStart(*this);
        RunLogged("OnEnable", [this] { OnEnable(); });
    } else {
        if (_whileEnabled) _whileEnabled->Clear();
        RunLogged("OnDisable", [this] { OnDisable(); });
    }
}

void Component::RunDestroyHooks() {
    // Being marked destroyed makes RefreshRunning stop a running component, so OnDisable comes
    // before OnDestroy.
    if (std::exchange(_destroyed, true)) return;
    RefreshRunning();
    RunLogged("OnDestroy", [this] { OnDestroy(); });
}

void Component::Shutdown() {
    _destroyed = true;
    _running = false;
    if (_whileEnabled) _whileEnabled->Clear();
    Retire();
    Clear();
}

}  // namespace od
