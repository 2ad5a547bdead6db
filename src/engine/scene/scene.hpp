/*
 * Declares the scene, which owns the root node and lets its friends `Node` and `Component` sign up
 * for hooks and ask for destruction. Requests wait as handles and the dead wait in owning lists,
 * so a hook can ask for a destruction while the component lists are being walked.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/scene/node.hpp"

namespace od {

/// The tree of nodes, and the lists through which the engine calls their components' hooks in creation order.
class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    Node& Root() const { return *_root; }
    std::size_t NodeCount() const { return _nodeCount; }

    void RunStartHooks();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();
    /// Carries out the frame's `Destroy` calls and frees what was destroyed.
    void EndFrame();

private:
    friend class Component;
    friend class Node;

    int OnNodeCreated();
    void OnNodeFreed() { --_nodeCount; }
    void Register(Component& component, Node::FrameHooks hooks);
    void QueueStart(Component& component) { _toStart.push_back(&component); }
    // Held as a handle rather than a pointer, so that a node freed before its turn can be told
    // from a living one.
    void DestroyLater(Node& node) { _doomedNodes.emplace_back(node); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }
    void Bury(std::unique_ptr<Node> node) { _deadNodes.push_back(std::move(node)); }
    void DestroyNow(Component& component);
    template <class Hook>
    void CallRunning(const std::vector<Component*>& components, const char* name, Hook hook);

    std::size_t _nodeCount = 0;
    int _lastNodeId = 0;
    // This list and the four below own nothing: a component must be out of them before it is
    // freed.
    std::vector<Component*> _all;
    std::vector<Component*> _toStart;
    std::vector<Component*> _fixedUpdate;
    std::vector<Component*> _update;
    std::vector<Component*> _lateUpdate;
    std::vector<Handle<Node>> _doomedNodes;
    std::vector<Handle<Component>> _doomedComponents;
    std::vector<std::unique_ptr<Node>> _deadNodes;
    std::vector<std::unique_ptr<Component>> _deadComponents;
    // Declared last and so destroyed first: nodes freed with it still find the count and the
    // lists.
    std::unique_ptr<Node> _root;
};

}  // namespace od
