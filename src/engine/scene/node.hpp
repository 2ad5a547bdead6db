#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace od {

class Scene;

/// Points of a rectangle as fractions of its size, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// A set of the 32 node layers, bit n standing for layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << layer;
}

/// An object of the scene: a named place that owns its children and components.
///
/// Every node has a transform and a rectangle anchored in its parent's. Board nodes leave the rectangle empty and count
/// in world units; under a canvas the unit is the canvas pixel and the origin is the middle of the window.
class Node final : public Tracked {
public:
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// Unique within the scene and never used again.
    int Id() const { return _id; }
    int Layer() const { return _layer; }
    /// This node only; a new child starts on its parent's layer.
    void SetLayer(int layer) { _layer = layer; }
    Scene& GetScene() const { return _scene; }

    // Hierarchy. Later siblings are drawn in front of earlier ones.

    Node& AddChild(std::string name, bool active = true);
    Node* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    /// Becomes `parent`'s last child, keeping its local placement or, with `keepWorld`, its place on screen.
    void SetParent(Node& parent, bool keepWorld = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFront();
    /// The first descendant of that name, depth first, active or not.
    Node* Find(std::string_view name) const;
    /// True for the node itself too.
    bool IsInside(const Node& ancestor) const;

    bool IsActiveSelf() const { return _activeSelf; }
    /// Active with all its ancestors.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    /// At the end of the frame, with its descendants.
    void Destroy();
    /// Runs the hooks, leaves the tree and empties all handles at once; the memory lasts to the end of the frame.
    void DestroyNow();
    /// `DestroyNow` on every child.
    void DestroyChildren();

    // Components. The searches include inactive nodes, and this node itself.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto* component = new T(std::forward<Args>(args)...);
        Attach(std::unique_ptr<Component>(component), HooksOf<T>());
        return *component;
    }
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !_parent ? match : _parent->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (auto child = _children.begin(); !match && child != _children.end(); ++child) {
            match = (*child)->template GetInChildren<T>();
        }
        return match;
    }
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Transform. Rotations are degrees counter-clockwise; a local position counts from the parent's pivot.

    Vec2 LocalPosition() const { return AnchorPoint() + _anchoredPosition; }
    Node& SetLocalPosition(Vec2 position) { return SetAnchoredPosition(position - AnchorPoint()); }
    float LocalRotation() const { return _rotation; }
    Node& SetLocalRotation(float degrees) { return Change(_rotation, degrees); }
    Vec2 LocalScale() const { return _scale; }
    Node& SetLocalScale(Vec2 scale) { return Change(_scale, scale); }
    Node& SetLocalScale(float scale) { return SetLocalScale(Vec2::All(scale)); }

    Vec2 Position() const { return LocalToWorld().origin; }
    Node& SetPosition(Vec2 position);
    float Rotation() const;
    Node& SetRotation(float degrees);
    Vec2 WorldScale() const { return LocalToWorld().Scale(); }
    const Affine& LocalToWorld() const;
    Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().Apply(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Apply(worldPoint); }

    // Rectangle. Its size is the span between its anchors in the parent's rectangle plus `SizeDelta`.

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Node& SetAnchors(Vec2 min, Vec2 max) { return Change(_anchorMin, min).Change(_anchorMax, max); }
    Vec2 Pivot() const { return _pivot; }
    Node& SetPivot(Vec2 pivot) { return Change(_pivot, pivot); }
    /// Where the pivot is, from the anchors.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    Node& SetAnchoredPosition(Vec2 position) { return Change(_anchoredPosition, position); }
    Vec2 SizeDelta() const { return _sizeDelta; }
    Node& SetSizeDelta(Vec2 delta) { return Change(_sizeDelta, delta); }
    Vec2 Size() const { return LocalRect().size; }
    Node& SetSize(Vec2 size) { return SetSizeDelta(size - AnchorSpan()); }
    /// In its own space, where the pivot is the origin.
    const Rect& LocalRect() const;
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }

    /// Puts a rectangle of `size` with its pivot (the middle, unless changed) at `offset` from one point of the parent.
    Node& Place(Vec2 anchorPoint, Vec2 offset, Vec2 size);
    /// Fills the parent but for `margins`.
    Node& Stretch(Insets margins = {});
    /// Spans the parent's width but for `sideMargin`, with the pivot at `y` from the parent's height fraction
    /// `anchorY`.
    Node& StretchAcross(float anchorY, float y, float height, float sideMargin = 0);

    /// Which per-frame hooks a component class overrides; the scene calls no others.
    struct FrameHooks {
        bool fixedUpdate;
        bool update;
        bool lateUpdate;
    };

private:
    friend class Scene;
    Node(Scene& scene, std::string name);

    template <class T>
    static constexpr FrameHooks HooksOf() {
        using Inherited = void (Component::*)();
        return {!requires {requires std::is_same_v<decltype(&T::OnFixedUpdate), Inherited>;
    }
    , !requires { requires std::is_same_v<decltype(&T::OnUpdate), Inherited>; }
    , !requires { requires std::is_same_v<decltype(&T::OnLateUpdate), Inherited>; }
};
}  // namespace od
template <class T>
void Collect(std::vector<T*>& matches) const {
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    for (const auto& child : _children) child->Collect(matches);
}
template <class Value>
Node& Change(Value& field, Value value) {
    if (field != value) {
        field = value;
        Invalidate();
    }
    return *this;
}

void Attach(std::unique_ptr<Component> component, FrameHooks hooks);
std::unique_ptr<Node> Detach();
void RefreshActive();
void MarkActive(std::vector<Component*>& affected);
void Shutdown();
Vec2 AnchorPoint() const;
Vec2 AnchorSpan() const;
void Invalidate();
void Recompute() const;

Scene& _scene;
std::string _name;
int _id;
int _layer = 0;
bool _activeSelf = true;
bool _active = true;
Node* _parent = nullptr;
std::vector<std::unique_ptr<Node>> _children;
std::vector<std::unique_ptr<Component>> _components;

Vec2 _anchorMin = anchor::kCenter;
Vec2 _anchorMax = anchor::kCenter;
Vec2 _pivot = anchor::kCenter;
Vec2 _anchoredPosition;
Vec2 _sizeDelta;
Vec2 _scale{1, 1};
float _rotation = 0;

mutable bool _stale = true;
mutable Rect _rect;
mutable Affine _localToWorld;
}
;

}  // namespace od
