/*
 * Adds single-axis setters, an in-place pivot change, child creation and removal, and world bounds
 * over a subtree to scene nodes. Both bounds functions collect components below a node, skip those
 * on inactive nodes and join the remaining rectangles in a `BoundsBuilder`. For bodies, the shape
 * held in the variant picks the `WorldBounds` overload that measures it. Nothing here keeps state
 * between calls.
 */
#include "app/utilities/node_extensions.hpp"

#include <optional>
#include <ranges>

#include "engine/physics/body.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/graphic.hpp"

namespace od {
namespace {

// The optional tells "nothing added yet" from a real rectangle. Starting from a default `Rect`
// would pull the union towards the origin.
class BoundsBuilder {
public:
    void Add(const Rect& rect) { _bounds = _bounds ? _bounds->Union(rect) : rect; }
    Rect Result() const { return _bounds.value_or(Rect{}); }

private:
    std::optional<Rect> _bounds;
};

// The larger axis scale sizes both sides: radius 2 under scale (1, 3) gives 2 * 2 * 3 = 12 each
// way.
Rect WorldBounds(const CircleShape& circle, const Node& node) {
    const Vec2 scale = node.WorldScale();
    return Rect::Around(node.Position(), Vec2::All(2 * circle.radius * std::max(scale.x, scale.y)));
}

Rect WorldBounds(const BoxShape& box, const Node& node) {
    return node.LocalToWorld().Bounds(Rect::Around(box.offset, box.size));
}

Rect WorldBounds(const EdgeShape& edge, const Node& node) {
    BoundsBuilder bounds;
    for (const Vec2 point : edge.points) bounds.Add({node.ToWorld(point), {}});
    return bounds.Result();
}

void ResetTransform(Node& node) {
    node.SetLocalPosition({}).SetLocalRotation(0).SetLocalScale(1);
}

}  // namespace

void SetPositionX(Node& node, float x) {
    node.SetPosition({x, node.Position().y});
}

void SetPositionY(Node& node, float y) {
    node.SetPosition({node.Position().x, y});
}

void SetLocalPositionX(Node& node, float x) {
    node.SetLocalPosition({x, node.LocalPosition().y});
}

void SetLocalPositionY(Node& node, float y) {
    node.SetLocalPosition({node.LocalPosition().x, y});
}

void SetLocalScaleX(Node& node, float x) {
    node.SetLocalScale({x, node.LocalScale().y});
}

void SetLocalScaleY(Node& node, float y) {
    node.SetLocalScale({node.LocalScale().x, y});
}

// The shift is worked out first because it reads the old pivot. With size (100, 50), scale 2, no
// rotation and a pivot going from (0, 0) to (0.5, 0.5), the node moves by (100, 50) in its
// parent's space.
void SetPivotInPlace(Node& node, Vec2 pivot) {
    const Vec2 shift = ((pivot - node.Pivot()) * node.Size() * node.LocalScale()).Rotated(node.LocalRotation());
    const Vec2 position = node.LocalPosition() + shift;
    node.SetPivot(pivot).SetLocalPosition(position);
}

void SetParentAndResetTransform(Node& node, Node& parent) {
    node.SetParent(parent);
    // Comes after the new parent is set, so that the local values hold against that parent
    // whatever `SetParent` did to them.
    ResetTransform(node);
}

Node* CreateChild(Node& parent, std::string name, const std::function<void(Node&)>& build) {
    // Tested before `AddChild`, so a missing `build` leaves the parent unchanged.
    if (!build) return nullptr;
    Node& child = parent.AddChild(std::move(name));
    build(child);
    // Runs after `build`, so a local position, rotation or scale that `build` gives the child
    // itself is lost.
    ResetTransform(child);
    return &child;
}

void DestroyAllChildren(Node& node) {
    for (const auto& child : node.Children() | std::views::reverse) child->Destroy();
}

Rect CalculateCumulativeBoundsByRenderer(const Node& node) {
    BoundsBuilder bounds;
    for (const Graphic* graphic : node.GetAllInChildren<Graphic>()) {
        if (graphic->GetNode().IsActive()) bounds.Add(graphic->GetNode().WorldRect());
    }
    for (const SpriteRenderer* sprite : node.GetAllInChildren<SpriteRenderer>()) {
        if (sprite->GetNode().IsActive()) bounds.Add(sprite->Bounds());
    }
    return bounds.Result();
}

Rect CalculateCumulativeBoundsByCollider(const Node& node) {
    BoundsBuilder bounds;
    for (const Body* body : node.GetAllInChildren<Body>()) {
        const Node& owner = body->GetNode();
        if (!owner.IsActive()) continue;
        // The overload is resolved at compile time for each alternative of the shape variant, so a
        // new shape needs its own `WorldBounds`.
        bounds.Add(std::visit([&owner](const auto& shape) { return WorldBounds(shape, owner); }, body->GetShape()));
    }
    return bounds.Result();
}

}  // namespace od
