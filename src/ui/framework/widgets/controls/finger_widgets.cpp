/*
 * Turns pointer events into drag reports and into the position of an on-screen stick. The notifier
 * keeps a flag from press to release, so a move or a release counts only while a gesture is being
 * followed. The stick handles a press as its first move, and its late update works out the fade
 * from the time of the last release.
 */
#include "ui/framework/widgets/controls/finger_widgets.hpp"

#include "ui/framework/theme/elements.hpp"

namespace od {

void FingerMovementNotifier::OnPointerDown(const PointerEvent& event) {
    _following = true;
    _lastPointerPosition = event.viewportPosition;
    OnPointerDownEvent.Raise(event.viewportPosition);
}

void FingerMovementNotifier::OnPointerMove(const PointerEvent& event) {
    const Vec2 point = event.viewportPosition;
    // The exchange stores the new point and yields the old one: a move from (10, 10) to (13, 14)
    // reports a step of (3, 4).
    if (_following) OnDragEvent.Raise(point, point - std::exchange(_lastPointerPosition, point));
}

void FingerMovementNotifier::OnPointerUp(const PointerEvent& event) {
    // A cancelled press still ends the gesture; only the report is held back.
    if (std::exchange(_following, false) && !event.cancelled) OnPointerUpEvent.Raise(event.viewportPosition);
}

void VirtualJoystickWidget::OnCreate() {
    MakeTouchable(GetNode());
    const Vec2 size = Vec2::All(_settings.knobMoveRadius);
    Node& content = theme::AddPicture(GetNode(), "content", "theme/ring", {{}, size * 2.6f}).GetNode();
    _content = content.Add<CanvasGroup>();
    _knob = theme::AddPicture(content, "knobImage", "theme/toggle_knob", {{}, size}).GetNode();
}

void VirtualJoystickWidget::Reset() {
    _knob->SetAnchoredPosition({});
    OnValueChanged.Raise(_value = {});
}

void VirtualJoystickWidget::OnPointerDown(const PointerEvent& event) {
    _isPointerDown = _isInitialInputDone = true;
    // Has to come before the move below, which measures the finger from wherever the content now
    // stands.
    if (_settings.useDynamicPositioning) _content->GetNode().SetPosition(event.position);
    OnPointerMove(event);
}

void VirtualJoystickWidget::OnPointerMove(const PointerEvent& event) {
    Vec2 point = _content->GetNode().ToLocal(event.position);
    // With a radius of 105, a finger 210 to the right leaves the knob at (105, 0) and gives the
    // value (1, 0).
    if (point.Length() > _settings.knobMoveRadius) point = point.Normalized() * _settings.knobMoveRadius;
    _knob->SetAnchoredPosition(point);
    if (point != Vec2()) OnValueChanged.Raise(_value = point / _settings.knobMoveRadius);
}

void VirtualJoystickWidget::OnPointerUp(const PointerEvent& /*event*/) {
    if (_settings.resetOnInputUp) Reset();
    _isPointerDown = false;
    _lastPointerUpTime = Time::Elapsed();
}

void VirtualJoystickWidget::OnLateUpdate() {
    const bool hides = _settings.useDynamicPositioning && _settings.autoHideAtDynamicPositioning && !_isPointerDown &&
                       (_isInitialInputDone || !_settings.autoHideWaitInitialInput);
    const float fading = static_cast<float>(Time::Elapsed() - _lastPointerUpTime) - _settings.autoHideFadeDelay;
    // With the default delay of 0.25 and duration of 0.75, the alpha is 0.5 at 0.625 seconds after
    // release.
    _content->SetAlpha(hides ? 1 - InverseLerp(0, _settings.autoHideFadeDuration, fading) : 1);
}

}  // namespace od
