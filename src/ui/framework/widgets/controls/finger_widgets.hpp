#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"

namespace od {

/// Reports a finger going down on its node. No click follows.
class FingerDownReceiverWidget final : public Component, public IPressHandler {
public:
    void OnCreate() override { MakeTouchable(GetNode()); }
    void OnPointerDown(const PointerEvent& /*event*/) override { OnFingerDown.Raise(); }

    Event<> OnFingerDown;
};

/// Follows a finger that went down on its node, from its very first movement. All points are viewport points.
class FingerMovementNotifier final : public Component, public IPressHandler, public IDragHandler {
public:
    /// The gesture under way reports nothing more.
    void StopMovement() { _following = false; }

    void OnCreate() override { MakeTouchable(GetNode()); }
    void OnDisable() override { StopMovement(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerMove(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Event<Vec2> OnPointerDownEvent;
    /// The point, and how far it is from the last one.
    Event<Vec2, Vec2> OnDragEvent;
    /// Not for a press that the system took away, as when the window loses focus.
    Event<Vec2> OnPointerUpEvent;

private:
    Vec2 _lastPointerPosition;
    bool _following = false;
};

struct JoystickSettings {
    bool resetOnInputUp = true;
    float knobMoveRadius = 105;
    /// The stick goes to where the finger comes down.
    bool useDynamicPositioning = false;
    bool autoHideAtDynamicPositioning = true;
    float autoHideFadeDelay = 0.25f;
    float autoHideFadeDuration = 0.75f;
    bool autoHideWaitInitialInput = true;
};

/// An on-screen stick that works anywhere in its node.
class VirtualJoystickWidget final : public Component, public IPressHandler, public IDragHandler {
public:
    explicit VirtualJoystickWidget(const JoystickSettings& settings = {}) : _settings(settings) {}

    /// At most 1 long.
    Vec2 Value() const { return _value; }
    void Reset();

    void OnCreate() override;
    void OnEnable() override { _isInitialInputDone = _isPointerDown = false; }
    void OnLateUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerMove(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Event<Vec2> OnValueChanged;

private:
    JoystickSettings _settings;
    Handle<CanvasGroup> _content;
    Handle<Node> _knob;
    Vec2 _value;
    double _lastPointerUpTime = -1e9;
    bool _isPointerDown = false;
    bool _isInitialInputDone = false;
};

}  // namespace od
