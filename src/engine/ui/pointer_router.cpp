/*
 * Turns raw pointer and wheel input into calls on the handlers of the graphics under it. A press
 * remembers the touched node and its press handler; movement past a threshold looks for a drag
 * handler from the touched node upwards; release ends both and may add a click. One event object
 * carries the positions through these steps. The handlers are kept as handles, since a hook may
 * destroy a component before the next call.
 */
#include "engine/ui/pointer_router.hpp"

#include <array>
#include <ranges>

#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"

namespace od {
namespace {

/// In canvas pixels; a finger that moves less is still tapping.
constexpr float kDragThreshold = 24;

/// Front to back.
std::vector<Canvas*> InputCanvases() {
    std::vector<Canvas*> canvases;
    // What is drawn last lies in front, hence the reverse order.
    for (const auto& pass : Use<RenderPasses>().InOrder() | std::views::reverse) {
        auto* canvas = dynamic_cast<Canvas*>(pass.Get());
        if (canvas && canvas->IsRunning() && canvas->TakesInput()) canvases.push_back(canvas);
    }
    return canvases;
}

bool GroupsAllowInput(const Node* node) {
    for (; node; node = node->Parent()) {
        const auto* group = node->Get<CanvasGroup>();
        if (group && group->IsRunning() && !group->interactable) return false;
    }
    return true;
}

/// The nearest running `Handler` at or above `node` that `takes`.
template <class Handler, class Takes>
Component* Bubble(const Node* node, Takes takes) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            auto* handler = component->IsRunning() ? dynamic_cast<Handler*>(component.get()) : nullptr;
            if (!handler) continue;
            // Stops the search altogether: a press on a blocked control must not reach a handler
            // further up, outside the blocking group.
            if (!GroupsAllowInput(node)) return nullptr;
            if (takes(*handler)) return component.get();
        }
    }
    return nullptr;
}

Component* PressHandlerOf(const Graphic* graphic) {
    if (!graphic) return nullptr;
    // AcceptsPress is asked after the search, so a control that declines still swallows the press
    // instead of passing it to a parent's handler.
    Component* nearest = Bubble<IPressHandler>(&graphic->GetNode(), [](const IPressHandler&) { return true; });
    return nearest && dynamic_cast<IPressHandler&>(*nearest).AcceptsPress() ? nearest : nullptr;
}

template <class Handler>
void Notify(const Handle<Component>& component, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    // Casting null gives null, so an empty handle or a component without this interface is passed
    // over.
    if (auto* handler = dynamic_cast<Handler*>(component.Get())) (handler->*hook)(event);
}

}  // namespace

PointerRouter::PointerRouter() {
    Listen(Use<Input>().OnPointer, [this](const PointerInput& input) { OnPointer(input); });
    Listen(Use<Input>().OnWheel, &OnWheel);
}

Graphic* PointerRouter::Raycast(Vec2 viewportPoint) {
    for (Canvas* canvas : InputCanvases()) {
        // The first hit ends the search even if it has no handler, so a plain graphic shields the
        // canvases behind it.
        if (Graphic* hit = canvas->Raycast(Canvas::ViewportToWorld(viewportPoint))) return hit;
    }
    return nullptr;
}

std::vector<PointerRouter::Control> PointerRouter::ReachableControls() {
    const std::vector<Canvas*> canvases = InputCanvases();
    // Gathered once up front, because the probes below may cast many rays against the same
    // entries.
    for (Canvas* canvas : canvases) canvas->Gather(true);
    const auto handlerAt = [&canvases](Vec2 point) -> Component* {
        for (const Canvas* canvas : canvases) {
            if (const Graphic* hit = canvas->RaycastGathered(point)) return PressHandlerOf(hit);
        }
        return nullptr;
    };
    const Rect window = Rect::Around({}, Canvas::Size());
    const auto reachablePoint = [&](const Canvas::Entry& entry, const Component* handler) -> std::optional<Vec2> {
        // Up to 25 probes, the middle first and near the edges last, so a control that is largely
        // covered can still be found by a strip that shows.
        constexpr std::array kFractions{0.5f, 0.25f, 0.75f, 0.04f, 0.96f};
        const Rect area = entry.graphic->GetNode().WorldRect().Intersection(entry.state.clip.value_or(window));
        const Rect shown = area.Intersection(window);
        for (const float y : kFractions) {
            for (const float x : kFractions) {
                // Compares handlers, not graphics: a label on top of a button still counts as the
                // button.
                if (!shown.IsEmpty() && handlerAt(shown.At({x, y})) == handler) return shown.At({x, y});
            }
        }
        return std::nullopt;
    };

    std::vector<Control> controls;
    for (const Canvas* canvas : canvases) {
        for (const Canvas::Entry& entry : canvas->_entries) {
            const Component* handler = entry.graphic->IsRaycastTarget() ? PressHandlerOf(entry.graphic) : nullptr;
            // One control per node. It is added only once a point is found, so if its first
            // graphic is covered its other graphics still get a try.
            if (!handler || std::ranges::count(controls, &handler->GetNode(), &Control::node) > 0) continue;
            if (const auto point = reachablePoint(entry, handler)) {
                controls.push_back({&handler->GetNode(), Canvas::WorldToViewport(*point)});
            }
        }
    }
    return controls;
}

void PointerRouter::OnPointer(const PointerInput& input) {
    const Vec2 position = Canvas::ViewportToWorld(input.position);
    // Worked out before the position is overwritten. On Down the stored position belongs to the
    // previous press, so the delta is zero.
    _event.delta = input.phase == PointerPhase::Down ? Vec2() : position - _event.position;
    _event.position = position;
    _event.viewportPosition = input.position;
    _event.cancelled = input.phase == PointerPhase::Cancel;

    if (input.phase == PointerPhase::Down) return Press();
    // Runs for a release or cancel as well, so handlers see the last stretch of movement before
    // the end.
    if (_event.delta != Vec2()) Move();
    if (input.phase != PointerPhase::Move) Release();
}

void PointerRouter::Press() {
    const Graphic* hit = Raycast(_event.viewportPosition);
    _event.pressPosition = _event.position;
    // Kept apart from the press handler, because a drag may begin on a graphic that has none.
    _touched = hit ? &hit->GetNode() : nullptr;
    _pressed = PressHandlerOf(hit);
    _mayDrag = true;
    Notify(_pressed, &IPressHandler::OnPointerDown, _event);
}

void PointerRouter::Move() {
    // With a threshold of 24, a move of (10, 20) is about 22.4 and still a tap; (15, 20) is 25 and
    // starts a drag. This comes first, as it may take the press away before OnPointerMove is sent.
    if (_mayDrag && Distance(_event.position, _event.pressPosition) >= kDragThreshold) BeginDrag();
    if (_pressed && _pressed->IsRunning()) Notify(_pressed, &IPressHandler::OnPointerMove, _event);
    if (_dragged && _dragged->IsRunning()) Notify(_dragged, &IDragHandler::OnDrag, _event);
}

void PointerRouter::BeginDrag() {
    // Cleared before the search, so handlers are asked once per press even if none accepts.
    _mayDrag = false;
    _dragged = Bubble<IDragHandler>(_touched.Get(), [this](auto& handler) { return handler.AcceptsDrag(_event); });
    if (!_dragged) return;
    // The press ends as cancelled before the drag begins, and with it the chance of a click. A
    // press on the drag handler's own node goes on.
    if (_pressed && &_pressed->GetNode() != &_dragged->GetNode()) EndPress(true);
    Notify(_dragged, &IDragHandler::OnBeginDrag, _event);
}

void PointerRouter::Release() {
    const Handle<Component> pressed = _pressed;
    // Decided before OnPointerUp, whose handler might move or hide the graphic under the finger.
    const bool clicked = pressed && !_event.cancelled && pressed == PressHandlerOf(Raycast(_event.viewportPosition));
    // The members are emptied before the hooks run; the local handles carry the click and the end
    // of the drag.
    const Handle<Component> dragged = std::exchange(_dragged, nullptr);
    _mayDrag = false;
    EndPress(_event.cancelled);
    if (clicked) Notify(pressed, &IPressHandler::OnPointerClick, _event);
    Notify(dragged, &IDragHandler::OnEndDrag, _event);
}

void PointerRouter::EndPress(bool cancelled) {
    // A copy, so that cancelling the press does not mark the drag as cancelled too.
    PointerEvent event = _event;
    event.cancelled = cancelled;
    Notify(std::exchange(_pressed, nullptr), &IPressHandler::OnPointerUp, event);
}

void PointerRouter::OnWheel(const WheelInput& wheel) {
    const Graphic* hit = Raycast(wheel.position);
    // The handler's own answer is the search test: OnWheel is called on one handler after another
    // upwards until one returns true.
    if (hit) Bubble<IWheelHandler>(&hit->GetNode(), [&wheel](auto& handler) { return handler.OnWheel(wheel.delta); });
}

}  // namespace od
