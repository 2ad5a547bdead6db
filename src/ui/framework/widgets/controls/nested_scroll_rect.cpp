/*
 * Reports finger movement from the raw pointer input, whoever owns the drag: AcceptsDrag starts
 * the tracking, and any phase other than Move ends it.
 */
#include "ui/framework/widgets/controls/nested_scroll_rect.hpp"

#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"

namespace od {

void NestedScrollRect::OnCreate() {
    ScrollRect::OnCreate();
    Listen(Use<Input>().OnPointer, [this](const PointerInput& input) {
        if (input.phase != PointerPhase::Move) {
            _lastPosition.reset();
            _routeToParent = false;
        } else if (_lastPosition) {
            const Vec2 position = Canvas::ViewportToWorld(input.position);
            onDragValueChanged.Raise(position - *std::exchange(_lastPosition, position));
        }
    });
}

bool NestedScrollRect::AcceptsDrag(const PointerEvent& event) const {
    // Starts one step back, so that the next report includes the movement that offered the drag.
    _lastPosition = event.position - event.delta;
    _routeToParent = !ScrollRect::AcceptsDrag(event);
    return !_routeToParent;
}

}  // namespace od
