/*
 * Scrolls a content node along one axis by moving its anchored position; the offset is measured
 * afresh from the layout rather than stored. Drags, the wheel and `Coast` all end in `SetOffset`,
 * and `OnLateUpdate` then notices the change and raises `OnValueChanged`. The velocity is the
 * content's own, so its sign is opposite to the offset's change.
 */
#include "engine/ui/scroll_rect.hpp"

#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"

namespace od {
namespace {

/// The part of its speed that coasting content still has after a second.
constexpr float kSpeedKept = 0.135f;
constexpr float kSlowestSpeed = 4;
constexpr float kSpringRate = 14;
constexpr float kVelocitySmoothingRate = 20;
constexpr float kRubberStiffness = 0.55f;
constexpr float kWheelNotch = 160;
constexpr float kAtRest = 0.05f;

}  // namespace

void ScrollRect::OnCreate() {
    MakeTouchable(GetNode());
    // There is no position check: a finger that goes down anywhere stops the coasting.
    Listen(Use<Input>().OnPointer, [this](const PointerInput& input) {
        if (input.phase == PointerPhase::Down) StopMovement();
    });
}

float ScrollRect::Offset() const {
    const Vec2 contentMin = _content->LocalPosition() + _content->LocalRect().min;
    return (GetNode().LocalRect().min - contentMin)[_settings.axis];
}

void ScrollRect::SetOffset(float offset) {
    Vec2 position = _content->AnchoredPosition();
    position[_settings.axis] -= offset - Offset();
    _content->SetAnchoredPosition(position);
}

float ScrollRect::Range() const {
    return _content->Size()[_settings.axis] - ViewLength();
}

float ScrollRect::NearestRest(float offset) const {
    // Short content has a negative range: 300 in a view of 500 gives -200, the offset at which the
    // top edges meet. Sideways, 0 joins the left edges.
    if (Range() < 0) return _settings.axis == 0 ? 0 : Range();
    return std::clamp(offset, 0.0f, Range());
}

float ScrollRect::NormalizedPosition() const {
    return Range() > kAtRest ? Offset() / Range() : static_cast<float>(_settings.axis);
}

void ScrollRect::SetNormalizedPosition(float position) {
    SetOffset(Range() > 0 ? position * Range() : NearestRest(0));
    _velocity = 0;
}

void ScrollRect::OnLateUpdate() {
    const float seconds = std::min(Time::RealDelta(), Time::kLongestFrame);
    if (!_dragging) {
        Coast(seconds);
    } else if (seconds > 0) {
        // The smoothing lets the speed fade while the finger holds still, so a release after a
        // pause does not fling the content. This must come before `_lastOffset` is overwritten
        // below.
        _velocity = Lerp(_velocity, (_lastOffset - Offset()) / seconds, Clamp01(seconds * kVelocitySmoothingRate));
    }
    if (std::exchange(_lastOffset, Offset()) != Offset()) OnValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::Coast(float seconds) {
    if (!_settings.inertia || std::abs(_velocity) < kSlowestSpeed) _velocity = 0;
    float offset = Offset() - _velocity * seconds;
    const float rest = NearestRest(offset);
    if (_velocity == 0 && std::abs(offset - rest) < kAtRest) return;

    if (offset == rest) {
        _velocity *= std::pow(kSpeedKept, seconds);
    } else {
        // Without elasticity nothing of the overshoot is left, so the content stops dead at its
        // end.
        const float pullLeft = _settings.elastic ? std::exp(-kSpringRate * seconds) : 0;
        offset = rest + (offset - rest) * pullLeft;
        _velocity *= pullLeft * pullLeft;
    }
    SetOffset(offset);
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = 0;
}

bool ScrollRect::AcceptsDrag(const PointerEvent& event) const {
    const Vec2 moved = event.position - event.pressPosition;
    return std::abs(moved[_settings.axis]) >= std::abs(moved[1 - _settings.axis]);
}

void ScrollRect::OnBeginDrag(const PointerEvent& /*event*/) {
    _dragging = true;
    _dragOffset = Offset();
    _velocity = 0;
    OnDragBegan.Raise();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!_dragging) return;
    // `_dragOffset` follows the finger without resistance; starting from the shown offset would
    // apply the resistance again on each move.
    _dragOffset -= GetNode().LocalToWorld().Inverse().ApplyToOffset(event.delta)[_settings.axis];
    const float rest = NearestRest(_dragOffset);
    const float pull = _settings.elastic ? (_dragOffset - rest) * kRubberStiffness : 0;
    // The overshoot nears the view's length but never reaches it: 200 too far in a view of 400
    // gives a pull of 110 and shows about 86.
    SetOffset(rest + pull / (1 + std::abs(pull) / std::max(ViewLength(), 1.0f)));
}

void ScrollRect::OnEndDrag(const PointerEvent& /*event*/) {
    _dragging = false;
    OnDragEnded.Raise();
}

bool ScrollRect::OnWheel(Vec2 notches) {
    if (!_settings.takesWheel || _dragging) return false;
    // A sideways view also takes the vertical wheel, with its sign turned.
    const float along = _settings.axis == 1 ? notches.y : notches.x - notches.y;
    SetOffset(NearestRest(Offset() + along * kWheelNotch));
    _velocity = 0;
    return true;
}

}  // namespace od
