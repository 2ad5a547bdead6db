/*
 * Maintains the tree of owned nodes, spreads activity and destruction down it, and computes
 * placement on demand. A placement change marks the subtree stale, and the next read recomputes
 * what it needs, parents first. Destruction runs the hooks on the intact subtree, retires it, then
 * detaches it and hands it to the scene. Hooks may change the tree, so state is read again after
 * they run.
 */
#include "engine/scene/node.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/scene/scene.hpp"

namespace od {

Node::Node(Scene& scene, std::string name) : _scene(scene), _name(std::move(name)), _id(scene.OnNodeCreated()) {}

Node::~Node() {
    // Newest first, as with the members of a class.
    while (!_children.empty()) _children.pop_back();
    while (!_components.empty()) _components.pop_back();
    _scene.OnNodeFreed();
}

Node& Node::AddChild(std::string name, bool active) {
    Node& child = *_children.emplace_back(new Node(_scene, std::move(name)));
    child._parent = this;
    child._layer = _layer;
    child._activeSelf = active;
    child._active = active && _active;
    // Under a destroyed parent the caller still gets a valid node, but one that is retired and
    // inactive from the start.
    if (IsRetired()) child.Shutdown();
    return child;
}

// Needs a parent. The pointer is moved out before the erase, which would otherwise free this node.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

void Node::SetParent(Node& parent, bool keepWorld) {
    if (IsRetired() || parent.IsRetired()) throw std::logic_error("cannot move to or from a destroyed node: " + _name);
    // `IsInside` counts the node itself, so this also rejects a node as its own parent. It stops
    // the root as well, since the other nodes of its tree lie inside it; below here `_parent` is
    // not null.
    if (parent.IsInside(*this)) throw std::logic_error("cannot move a node into itself: " + _name);
    // World values come from the old chain of parents, so they are read before the move.
    const Vec2 position = Position();
    const Vec2 size = Size();
    const float rotation = Rotation();
    const Vec2 oldParentScale = _parent->WorldScale();

    std::unique_ptr<Node> self = Detach();
    parent._children.push_back(std::move(self));
    _parent = &parent;
    Invalidate();
    if (keepWorld) {
        const Vec2 newParentScale = parent.WorldScale();
        // A zero scale cannot be divided by, so the local scale is then kept as it is. Otherwise a
        // local scale of 1 moved from a parent at 2 to one at 4 becomes 0.5, and the world scale
        // stays 2.
        if (newParentScale.x > 0 && newParentScale.y > 0) {
            SetLocalScale(_scale * Vec2(oldParentScale.x / newParentScale.x, oldParentScale.y / newParentScale.y));
        }
        // Each setter converts its value against the new parent.
        SetSize(size).SetPosition(position).SetRotation(rotation);
    }
    RefreshActive();
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    const auto from = _parent->_children.begin() + SiblingIndex();
    // An index out of range means the first or last place.
    const auto to = _parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    if (from < to) {
        // Only the stretch between the two places shifts, and the others keep their order. In A B
        // C D, moving A to 2 gives B C A D; moving D to 1 gives A D B C.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void Node::MoveToFront() {
    if (_parent) SetSiblingIndex(_parent->ChildCount() - 1);
}

Node* Node::Find(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
        if (Node* found = child->Find(name)) return found;
    }
    return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

void Node::SetActive(bool active) {
    _activeSelf = active;
    RefreshActive();
}

void Node::RefreshActive() {
    // The whole subtree knows its new state before any hook runs, since a hook may look at it or change it again.
    std::vector<Component*> affected;
    MarkActive(affected);
    for (Component* component : affected) {
        // Reads the state again, since an earlier hook in this loop may have switched the node
        // back.
        if (!component->GetNode()._active) component->StopAllRoutines();
        component->RefreshRunning();
    }
}

void Node::MarkActive(std::vector<Component*>& affected) {
    const bool active = _activeSelf && !IsRetired() && (!_parent || _parent->_active);
    // Children depend on this node only through `_active`, so if it is unchanged the whole subtree
    // is too.
    if (active == _active) return;
    _active = active;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->MarkActive(affected);
}

void Node::Destroy() {
    _scene.DestroyLater(*this);
}

void Node::DestroyNow() {
    // A second call does nothing, and neither does a call on the root.
    if (IsRetired() || !_parent) return;
    for (Component* component : GetAllInChildren<Component>()) component->RunDestroyHooks();
    if (IsRetired()) return;  // a hook got there first
    Shutdown();
    _scene.Bury(Detach());
}

// Looks at the list afresh each round, since hooks may add or remove children or destroy this
// node.
void Node::DestroyChildren() {
    while (!IsRetired() && !_children.empty()) _children.back()->DestroyNow();
}

// Leaves the shape of the tree alone, so it also serves the scene's destructor, which retires
// everything from the root down.
void Node::Shutdown() {
    Retire();
    _active = false;
    for (const auto& component : _components) component->Shutdown();
    for (const auto& child : _children) child->Shutdown();
}

void Node::Attach(std::unique_ptr<Component> component, FrameHooks hooks) {
    // The reference is to the component itself, so it holds even if `OnCreate` adds more
    // components and the vector grows.
    Component& added = *_components.emplace_back(std::move(component));
    added._node = this;
    // On a destroyed node the component is owned but not registered, and its `OnCreate` does not
    // run.
    if (IsRetired()) {
        added.Shutdown();
        return;
    }
    _scene.Register(added, hooks);
    RunLogged("OnCreate", [&added] { added.OnCreate(); });
    added._created = true;
    added.RefreshRunning();
}

Node& Node::SetPosition(Vec2 position) {
    return SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

// The sum is not wrapped: 350 under a parent at 20 gives 370.
float Node::Rotation() const {
    return _parent ? _parent->Rotation() + _rotation : _rotation;
}

Node& Node::SetRotation(float degrees) {
    return SetLocalRotation(_parent ? degrees - _parent->Rotation() : degrees);
}

const Affine& Node::LocalToWorld() const {
    if (_stale) Recompute();
    return _localToWorld;
}

const Rect& Node::LocalRect() const {
    if (_stale) Recompute();
    return _rect;
}

Node& Node::Place(Vec2 anchorPoint, Vec2 offset, Vec2 size) {
    // Equal anchors span nothing, so the size delta is the size itself.
    return SetAnchors(anchorPoint, anchorPoint).SetAnchoredPosition(offset).SetSizeDelta(size);
}

// The offset makes up for the pivot. With margins of 10 left and 30 right in a parent 100 wide,
// the width is 60 and a middle pivot moves by 10 - 40 * 0.5 = -10 to 40, so the left edge lands at
// 10.
Node& Node::Stretch(Insets margins) {
    return SetAnchors({0, 0}, {1, 1})
        .SetSizeDelta(-margins.Total())
        .SetAnchoredPosition(Vec2(margins.left, margins.bottom) - margins.Total() * _pivot);
}

// A middle pivot needs no sideways offset; a pivot at the left edge moves in by `sideMargin`, one
// at the right edge by its negative.
Node& Node::StretchAcross(float anchorY, float y, float height, float sideMargin) {
    return SetAnchors({0, anchorY}, {1, anchorY})
        .SetSizeDelta({-2 * sideMargin, height})
        .SetAnchoredPosition({sideMargin * (1 - 2 * _pivot.x), y});
}

// The origin of the anchored position: the point between the anchors at the pivot's fraction.
// Anchors 0 and 1 with pivot 0.25 give a quarter of the parent's width.
Vec2 Node::AnchorPoint() const {
    return _parent ? _parent->LocalRect().At(_anchorMin + (_anchorMax - _anchorMin) * _pivot) : Vec2();
}

Vec2 Node::AnchorSpan() const {
    return _parent ? _parent->Size() * (_anchorMax - _anchorMin) : Vec2();
}

void Node::Invalidate() {
    // A node is computed only after its parent, so everything below a stale node is stale already.
    if (_stale) return;
    _stale = true;
    for (const auto& child : _children) child->Invalidate();
}

// Reading the parent's rectangle and matrix brings the parent up to date first, which is the order
// `Invalidate` relies on. A size of 100 by 40 with a middle pivot gives a rectangle starting at
// (-50, -20).
void Node::Recompute() const {
    const Vec2 size = AnchorSpan() + _sizeDelta;
    _rect = {-size * _pivot, size};
    const Affine local = Affine::From(LocalPosition(), _rotation, _scale);
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _stale = false;
}

}  // namespace od
