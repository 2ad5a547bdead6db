#pragma once

#include <optional>

#include "engine/ui/scroll_rect.hpp"

namespace od {

/// A scroll area inside another: it keeps the drags along its own axis and hands the others to the area around it.
/// Every `ScrollRect` does that much; this one also reports each drag that begins on it, whoever gets it.
class NestedScrollRect final : public ScrollRect {
public:
    using ScrollRect::ScrollRect;

    /// The drag under way has gone to an ancestor.
    bool RouteToParent() const { return _routeToParent; }

    void OnCreate() override;
    bool AcceptsDrag(const PointerEvent& event) const override;

    /// With the finger's movement in canvas pixels.
    Event<Vec2> onDragValueChanged;

private:
    /// Set when the drag is offered, which is before anyone has taken it.
    mutable bool _routeToParent = false;
    mutable std::optional<Vec2> _lastPosition;
};

}  // namespace od
