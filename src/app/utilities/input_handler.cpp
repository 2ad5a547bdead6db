/*
 * Samples the pointer once a frame and derives from it the drag, the swipe and a virtual joystick,
 * which callers then read until the next update. Presses reset the start of the drag; releases are
 * judged for a swipe by the drag's average speed. The ray methods work on demand instead, casting
 * from the current pointer through the game camera. They keep their own world points between
 * calls, so their results depend on being called during the touch.
 */
#include "app/utilities/input_handler.hpp"

#include <utility>

#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/pointer_router.hpp"

namespace od {
namespace {

Vec2 NoLongerThan(Vec2 offset, float length) {
    return offset.Length() > length ? offset.Normalized() * length : offset;
}

}  // namespace

void InputHandler::OnCreate() {
    // The first instance stays registered; a later one returns before it can replace it.
    if (_instance) {
        Destroy();
        return;
    }
    _instance = this;
    _screenDPI = GetScreenDPI();
    _gameCamera = Engine::Current().Root().GetInChildren<Camera>();
}

void InputHandler::OnUpdate() {
    const Vec2 position = GetMousePosition();
    if (GetMouseButtonDown()) {
        _firstPosition = _lastPosition = position;
        _touchDownTime = Time::Elapsed();
        // Makes `UpdateJoystick` below take this touch's position as a new centre, even if no
        // frame without a touch lay between.
        DisableJoystick();
    }
    _delta = {};
    // Without a touch the position reads as zero, so storing it would spoil `DragVector` and make
    // the delta jump.
    if (HasTouch()) {
        _delta = position - std::exchange(_lastPosition, position);
        _dragTime = Time::Elapsed();
    }
    if (GetMouseButton()) {
        UpdateJoystick();
    } else {
        _beganOnTarget = false;
        DisableJoystick();
    }
    _swipe = GetMouseButtonUp() ? DetectSwipe() : SwipeDirection::None;
}

bool InputHandler::GetMouseButtonDown() const {
    return Use<Input>().WasPointerPressed();
}

bool InputHandler::GetMouseButton() const {
    return Use<Input>().IsPointerHeld();
}

bool InputHandler::GetMouseButtonUp() const {
    // A cancelled touch counts as ended, so it too can yield a swipe.
    return Use<Input>().WasPointerReleased() || Use<Input>().WasPointerCancelled();
}

Vec2 InputHandler::GetMousePosition() const {
    return HasTouch() ? Use<Input>().PointerPosition() * Use<Display>().PixelSize() : Vec2();
}

bool InputHandler::IsPointerOverWorld() const {
    return GetMouseButton() && !PointerRouter::Raycast(Use<Input>().PointerPosition());
}

float InputHandler::GetScreenDPI() const {
    return Use<Display>().DotsPerInch();
}

float InputHandler::InPixels(float inches, float pixels) const {
    return _settings.distanceType == DistanceType::Inches ? inches * _screenDPI : pixels;
}

Vec2 InputHandler::DragVelocityPixels() const {
    // The average from press to latest position, not the speed at release. In the press frame the
    // time is zero, hence the guard.
    return DragMovementTime() > 0 ? DragVector() / DragMovementTime() : Vec2();
}

SwipeDirection InputHandler::DetectSwipe() const {
    const Vec2 velocity = DragVelocityPixels();
    // At 160 dots per inch, the default 3 inches make 480 pixels per second: a drag of 300 pixels
    // in 0.25 seconds runs at 1200 and passes. The larger axis then picks the direction, and a tie
    // counts as vertical.
    if (velocity.Length() <= InPixels(_settings.swipeThresholdInches, _settings.swipeThresholdPixels))
        return SwipeDirection::None;
    if (std::abs(velocity.x) > std::abs(velocity.y))
        return velocity.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    return velocity.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

float InputHandler::JoystickRadius() const {
    return InPixels(_settings.joystickMaxDistanceInches, _settings.joystickMaxDistancePixels);
}

void InputHandler::UpdateJoystick() {
    const Vec2 finger = GetMousePosition();
    if (!std::exchange(_isJoystickActive, true)) _joystickCenter = finger;
    const Vec2 offset = NoLongerThan(finger - _joystickCenter, JoystickRadius());
    // With radius 80 and the finger 100 to the right of the centre, the offset is cut to 80 and
    // the centre moves 20 to the right, so turning back takes effect at once.
    if (_settings.isFloatingJoystickCenterPoint) _joystickCenter = finger - offset;
    _joystickPosition = _joystickCenter + offset;
}

Vec2 InputHandler::GetJoystickInput() const {
    const Vec2 offset = _joystickPosition - _joystickCenter;
    const float deadZone = InPixels(_settings.joystickDragThresholdInches, _settings.joystickDragThresholdPixels);
    // The dead zone is not subtracted: with radius 80 and dead zone 8, an offset of 8 gives zero
    // and one of 40 gives 0.5.
    return _isJoystickActive && offset.Length() > deadZone ? NoLongerThan(offset / JoystickRadius(), 1) : Vec2();
}

void InputHandler::SetGameCamera(Camera* camera) {
    if (camera) _gameCamera = camera;
}

std::optional<InputHandler::Hit> InputHandler::RaycastWithMousePosition(const Target& target) const {
    if (!HasTouch() || !_gameCamera) return std::nullopt;
    const Vec2 pixel = GetMousePosition() + target.offset * _screenDPI;
    const Vec2 size = Use<Display>().PixelSize();
    const Vec2 point = _gameCamera->ViewportToWorld({pixel.x / size.x, pixel.y / size.y});
    // A wanted body narrows the search to its own layer, yet another body found there still means
    // no hit.
    Body* body = Use<Physics>().BodyAt(point, target.body ? LayerBit(target.body->Layer()) : target.layers);
    if (!body || (target.body && body != target.body)) return std::nullopt;
    return Hit{body, point};
}

std::optional<Vec2> InputHandler::DeltaWorldPositionWithRay(const Target& target) {
    const auto hit = RaycastWithMousePosition(target);
    if (!hit && !GetMouseButton()) return std::nullopt;
    if (hit && GetMouseButtonDown()) _firstWorldPoint = hit->point;
    // While the held finger is off the target, the last point on it stands, so the distance stays
    // as it was.
    if (hit && GetMouseButton()) _lastWorldPoint = hit->point;
    return _lastWorldPoint - _firstWorldPoint;
}

std::optional<Vec2> InputHandler::DeltaWorldPositionWithRayForFrame(const Target& target) {
    const auto hit = RaycastWithMousePosition(target);
    if (!hit) return std::nullopt;
    // Shares `_lastWorldPoint` with `DeltaWorldPositionWithRay`; if that ran earlier in the frame
    // on the same target, the step here is zero. A miss leaves the point alone, so the next hit
    // covers the whole gap.
    const Vec2 previous = std::exchange(_lastWorldPoint, hit->point);
    if (!GetMouseButtonDown()) return hit->point - previous;
    _firstWorldPoint = hit->point;
    return std::nullopt;
}

std::optional<Vec2> InputHandler::DeltaScreenPositionWithRay(const Target& target) {
    // The target is tested only in the press frame, so this must be called then as well; later
    // calls go by the stored answer, whatever target they pass.
    if (!GetMouseButtonDown()) return _beganOnTarget ? std::optional(_delta) : std::nullopt;
    _beganOnTarget = RaycastWithMousePosition(target).has_value();
    return std::nullopt;
}

}  // namespace od
