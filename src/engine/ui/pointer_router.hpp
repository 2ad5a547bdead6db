#pragma once

#include <vector>

#include "engine/ui/pointer_handler.hpp"

namespace od {

class Graphic;
struct PointerInput;
struct WheelInput;

/// Turns the finger into presses, clicks and drags on the canvases' handlers.
class PointerRouter final : public Scope {
public:
    struct Control {
        Node* node;
        Vec2 viewportPoint;
    };

    PointerRouter();

    /// The graphic that a finger would touch, or null.
    static Graphic* Raycast(Vec2 viewportPoint);
    /// Every press handler that would take a press now, with a point where it would.
    static std::vector<Control> ReachableControls();

private:
    void OnPointer(const PointerInput& input);
    void Press();
    void Move();
    void BeginDrag();
    void Release();
    void EndPress(bool cancelled);
    static void OnWheel(const WheelInput& wheel);

    PointerEvent _event;
    Handle<Node> _touched;
    Handle<Component> _pressed;
    Handle<Component> _dragged;
    bool _mayDrag = false;
};

}  // namespace od
