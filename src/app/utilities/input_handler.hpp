#pragma once

#include <optional>

#include "engine/render/display.hpp"
#include "engine/scene/node.hpp"

namespace od {

class Body;
class Camera;

enum class SwipeDirection { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

/// Turns the finger into drag, swipe and virtual-joystick values, once a frame, and finds the bodies under it.
/// Positions are window pixels from the lower left corner.
class InputHandler final : public Component {
public:
    enum class DistanceType { Inches = 0, Pixels = 1 };

    struct Settings {
        /// Which of each pair of lengths holds.
        DistanceType distanceType = DistanceType::Inches;
        /// The least speed of a swipe, per second.
        float swipeThresholdInches = 3;
        float swipeThresholdPixels = 800;
        /// The joystick's centre follows a finger that moves beyond its radius.
        bool isFloatingJoystickCenterPoint = true;
        /// The joystick's dead zone.
        float joystickDragThresholdInches = 0.05f;
        float joystickDragThresholdPixels = 10;
        /// Its radius.
        float joystickMaxDistanceInches = 0.5f;
        float joystickMaxDistancePixels = 250;
    };

    /// What a touch can hit.
    struct Target {
        LayerMask layers = kAllLayers;
        /// When set, only this body.
        const Body* body = nullptr;
        /// From the finger, in inches.
        Vec2 offset = {};
    };

    struct Hit {
        Body* body = nullptr;
        /// In the world.
        Vec2 point;
    };

    explicit InputHandler(const Settings& settings) : _settings(settings) {}
    /// Null while there is none. A second one destroys itself.
    static InputHandler* Instance() { return _instance.Get(); }

    // The touch began in this frame, is held, or ended in this frame.
    bool GetMouseButtonDown() const;
    bool GetMouseButton() const;
    bool GetMouseButtonUp() const;
    /// Zero without a touch.
    Vec2 GetMousePosition() const;
    /// Held, and over no interface element.
    bool IsPointerOverWorld() const;

    /// The screen's now; lengths in inches are measured with what it was when this was created.
    float GetScreenDPI() const;
    /// Since the last frame.
    Vec2 DeltaMousePosition() const { return _delta; }
    Vec2 DeltaMouseInchesPosition() const { return _delta / _screenDPI; }
    Vec2 DragVector() const { return _lastPosition - _firstPosition; }
    float DragMovementTime() const { return static_cast<float>(_dragTime - _touchDownTime); }
    /// Zero until the drag has taken time.
    Vec2 DragVelocityPixels() const;
    Vec2 DragVelocityInches() const { return DragVelocityPixels() / _screenDPI; }
    /// `None` but in the frame in which a fast drag ends.
    SwipeDirection GetSwipeDirection() const { return _swipe; }

    bool IsActiveJoystick() const { return _isJoystickActive; }
    Vec2 JoystickCenter() const { return _joystickCenter; }
    Vec2 JoystickPosition() const { return _joystickPosition; }
    /// No longer than 1.
    Vec2 GetJoystickInput() const;
    float GetHorizontal() const { return GetJoystickInput().x; }
    float GetVertical() const { return GetJoystickInput().y; }
    void UpdateJoystick();
    void DisableJoystick() { _isJoystickActive = false; }

    /// The scene's first camera unless set; null is ignored.
    void SetGameCamera(Camera* camera);
    /// Nothing without a touch or a camera.
    std::optional<Hit> RaycastWithMousePosition(const Target& target) const;
    /// How far the touch has moved over the target since it began, in the world.
    std::optional<Vec2> DeltaWorldPositionWithRay(const Target& target);
    /// The same since the last call; nothing in the touch's first frame.
    std::optional<Vec2> DeltaWorldPositionWithRayForFrame(const Target& target);
    /// The last frame's movement in pixels, of a touch that began on the target.
    std::optional<Vec2> DeltaScreenPositionWithRay(const Target& target);

    void OnCreate() override;
    void OnUpdate() override;

private:
    bool HasTouch() const { return GetMouseButtonDown() || GetMouseButton() || GetMouseButtonUp(); }
    float InPixels(float inches, float pixels) const;
    float JoystickRadius() const;
    SwipeDirection DetectSwipe() const;

    static inline Handle<InputHandler> _instance;

    Settings _settings;
    float _screenDPI = Display::kUsualDotsPerInch;
    Handle<Camera> _gameCamera;
    Vec2 _firstPosition;
    Vec2 _lastPosition;
    Vec2 _delta;
    double _touchDownTime = 0;
    double _dragTime = 0;
    SwipeDirection _swipe = SwipeDirection::None;
    bool _isJoystickActive = false;
    Vec2 _joystickCenter;
    Vec2 _joystickPosition;
    Vec2 _firstWorldPoint;
    Vec2 _lastWorldPoint;
    bool _beganOnTarget = false;
};

}  // namespace od
