#pragma once

#include "engine/scene/node.hpp"

namespace od {

/// The finger as a canvas sees it. Positions are in the canvas's world space.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// Since the last event.
    Vec2 delta;
    Vec2 viewportPosition;
    /// The press was taken away, by a drag or by the system, rather than finished by the player.
    bool cancelled = false;
};

/// Takes the presses on its node's graphics and on those of descendants that have no handler of their own.
class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// While the press is its own, wherever the finger goes.
    virtual void OnPointerMove(const PointerEvent& /*event*/) {}
    /// Follows every `OnPointerDown`, wherever the finger is by then.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, when the finger was lifted over the same handler.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    /// False for a control that would ignore a press now.
    virtual bool AcceptsPress() const { return true; }
};

/// Takes the drags that begin on its node or below. A drag cancels the press of a handler on another node.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// Asked once the finger has moved a little; on false the drag goes to the next handler up.
    virtual bool AcceptsDrag(const PointerEvent& /*event*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    /// On false the turn goes to the next handler up.
    virtual bool OnWheel(Vec2 notches) = 0;
};

}  // namespace od
