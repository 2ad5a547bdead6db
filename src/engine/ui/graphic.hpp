#pragma once

#include <optional>

#include "engine/core/color.hpp"
#include "engine/scene/node.hpp"

namespace od {

class Painter;

/// A component that a canvas meets when it walks its nodes to draw them or to find what a finger touches.
class CanvasItem : public Component {
public:
    /// What holds for a node and, unless changed again, for its descendants.
    struct State {
        float alpha = 1;
        bool visible = true;
        bool blocksRaycasts = true;
        int sortingOrder = 0;
        std::optional<Rect> clip;
    };
    virtual void Adjust(State& /*state*/) const {}
};

/// Something that a canvas draws in its node's rectangle, behind the node's children.
class Graphic : public CanvasItem {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Whether a finger stops here, even where it is transparent. Off until set; controls set it on their own graphic.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    /// Grows the touch area beyond the rectangle.
    void SetRaycastMargin(Insets margin) { _raycastMargin = margin; }
    virtual bool HitTest(Vec2 localPoint) const {
        const Insets& by = _raycastMargin;
        return GetNode().LocalRect().Inset({-by.left, -by.top, -by.right, -by.bottom}).Contains(localPoint);
    }

    /// The painter is already in the node's space and carries the alpha of the canvas groups above.
    virtual void Draw(Painter& painter) = 0;

private:
    Color _color;
    Insets _raycastMargin;
    bool _raycastTarget = false;
};

}  // namespace od
