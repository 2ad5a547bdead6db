/*
 * Owns the node tree, calls the hooks of registered components phase by phase, and frees what was
 * destroyed. The lists hold plain pointers, so destroyed objects stay in memory until `EndFrame`
 * has removed them from every list.
 */
#include "engine/scene/scene.hpp"

#include "engine/core/log.hpp"

namespace od {

Scene::Scene() : _root(new Node(*this, "Root")) {}

Scene::~Scene() {
    // Retires the whole tree while all of it still exists, and only then frees anything.
    _root->Shutdown();
    _deadComponents.clear();
    _deadNodes.clear();
    _root.reset();
}

int Scene::OnNodeCreated() {
    ++_nodeCount;
    return ++_lastNodeId;
}

void Scene::Register(Component& component, Node::FrameHooks hooks) {
    _all.push_back(&component);
    if (hooks.fixedUpdate) _fixedUpdate.push_back(&component);
    if (hooks.update) _update.push_back(&component);
    if (hooks.lateUpdate) _lateUpdate.push_back(&component);
}

void Scene::RunStartHooks() {
    // By index: a start hook may create or activate more components.
    for (std::size_t index = 0; index < _toStart.size(); ++index) {
        Component& component = *_toStart[index];
        // The flag is set before the hook, so a component queued twice starts once. One that is
        // not running stays unstarted.
        if (!component._running || std::exchange(component._started, true)) continue;
        RunLogged("OnStart", [&component] { component.OnStart(); });
    }
    _toStart.clear();
}

template <class Hook>
void Scene::CallRunning(const std::vector<Component*>& components, const char* name, Hook hook) {
    RunStartHooks();
    // Components registered during the phase wait for the next one.
    for (std::size_t index = 0, count = components.size(); index < count; ++index) {
        Component& component = *components[index];
        // One activated during the phase is running but not started, so it is skipped until its
        // `OnStart` has run.
        if (component._running && component._started) RunLogged(name, [&] { hook(component); });
    }
}

void Scene::FixedUpdate() {
    CallRunning(_fixedUpdate, "OnFixedUpdate", [](Component& component) { component.OnFixedUpdate(); });
}

void Scene::Update() {
    CallRunning(_update, "OnUpdate", [](Component& component) { component.OnUpdate(); });
}

void Scene::LateUpdate() {
    CallRunning(_lateUpdate, "OnLateUpdate", [](Component& component) { component.OnLateUpdate(); });
}

void Scene::NotifyFocus(bool focused) {
    CallRunning(_all, "OnFocus", [focused](Component& component) { component.OnFocus(focused); });
}

void Scene::NotifyPause(bool paused) {
    CallRunning(_all, "OnPause", [paused](Component& component) { component.OnPause(paused); });
}

void Scene::NotifyQuit() {
    // Walks a copy, since a hook may register components. Inactive ones are told too.
    for (Component* component : std::vector(_all)) {
        if (!component->_destroyed) RunLogged("OnQuit", [component] { component->OnQuit(); });
    }
}

void Scene::DestroyNow(Component& component) {
    component.RunDestroyHooks();
    component.Shutdown();
    auto& siblings = component.GetNode()._components;
    // Searched only after the hooks, which may have changed the list.
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    _deadComponents.push_back(std::move(*place));
    siblings.erase(place);
}

void Scene::EndFrame() {
    // Hooks may doom more objects, so this repeats until none are left. Each batch is taken out of
    // its list before it is walked, and entries destroyed in the meantime are empty.
    while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
        for (const auto& component : std::exchange(_doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
        for (const auto& node : std::exchange(_doomedNodes, {})) {
            if (node) node->DestroyNow();
        }
    }
    if (_deadNodes.empty() && _deadComponents.empty()) return;
    // Reads `_destroyed` from the dead components, so it must come before they are freed.
    for (auto* list : {&_all, &_toStart, &_fixedUpdate, &_update, &_lateUpdate}) {
        std::erase_if(*list, [](const Component* component) { return component->_destroyed; });
    }
    _deadComponents.clear();
    _deadNodes.clear();
}

}  // namespace od
