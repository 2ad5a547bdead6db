#pragma once

#include "engine/ui/pointer_handler.hpp"

namespace od {

struct ScrollSettings {
    /// 0 scrolls sideways, 1 up and down. Drags along the other axis go to the handler above.
    int axis = 1;
    /// Lets a drag pull the content past its ends, from where it springs back.
    bool elastic = true;
    bool inertia = true;
    bool takesWheel = true;
};

/// Moves a child, the content, behind its own rectangle. Add a `RectMask` to cut off what sticks out.
/// Content that is smaller than the rectangle rests at the top or the left.
class ScrollRect : public Component, public IDragHandler, public IWheelHandler {
public:
    explicit ScrollRect(Node& content, ScrollSettings settings = {}) : _content(content), _settings(settings) {}

    Node& Content() const { return *_content; }
    /// 0 shows the content's left or bottom end, 1 its right or top end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// Of the content, in canvas pixels a second.
    float Velocity() const { return _velocity; }
    void StopMovement() { _velocity = 0; }

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(Vec2 notches) override;

    /// With the normalised position, once in each frame in which it changed.
    Event<float> OnValueChanged;
    Event<> OnDragBegan;
    Event<> OnDragEnded;

private:
    /// How far the content's lower end lies before the rectangle's: 0 to `Range` while inside its ends.
    float Offset() const;
    void SetOffset(float offset);
    float Range() const;
    float ViewLength() const { return GetNode().Size()[_settings.axis]; }
    float NearestRest(float offset) const;
    void Coast(float seconds);

    Handle<Node> _content;
    ScrollSettings _settings;
    float _velocity = 0;
    float _dragOffset = 0;
    float _lastOffset = 0;
    bool _dragging = false;
};

}  // namespace od
