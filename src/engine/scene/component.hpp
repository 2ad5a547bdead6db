#pragma once

#include <memory>

#include "engine/scene/scope.hpp"
#include "engine/scene/time.hpp"

namespace od {

class Node;

/// Behaviour attached to a node by `Node::Add`. Its constructor only stores arguments; the node is there from
/// `OnCreate` on. Its routines stop when its node is deactivated; subscriptions and tweens last until it is destroyed.
///
/// When the engine shuts down no hook runs, only destructors, so tearing the scene down changes and saves nothing.
class Component : public Scope {
public:
    Node& GetNode() const { return *_node; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and on a node that is active with all its ancestors: only then do the per-frame hooks run.
    bool IsRunning() const { return _running; }
    /// A scope that is cleared whenever the component stops running; fill it in `OnEnable`.
    Scope& WhileEnabled();
    /// Removes this component from its node at the end of the frame.
    void Destroy();

    /// Inside `Node::Add`, even on an inactive node.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first update.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    /// After routines and tweens.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    /// Reaches every component, running or not.
    virtual void OnQuit() {}

private:
    friend class Node;
    friend class Scene;

    void RefreshRunning();
    void RunDestroyHooks();
    void Shutdown();

    Node* _node = nullptr;
    std::unique_ptr<Scope> _whileEnabled;
    bool _created = false;
    bool _enabled = true;
    bool _running = false;
    bool _started = false;
    bool _destroyed = false;
};

}  // namespace od
