#pragma once

#include "engine/tween/tween.hpp"

namespace od {

class Camera;

/// What the HUD and the margins take of the interface's canvas; reach it with `Use<HudRoom>()`.
struct HudRoom {
    static constexpr Insets kUsual{.left = 16, .top = 330, .right = 16, .bottom = 250};
    Insets insets = kUsual;
};

/// Frames the box at its node in the part of the window that the HUD leaves free, whatever the window's shape.
class BoardCamera final : public Component {
public:
    Camera& GetCamera() const { return *_camera; }

    /// To the origin of another box.
    void MoveTo(Vec2 position, float seconds);
    /// 1 is the usual view; more shows more.
    void ZoomTo(float zoom, float seconds);
    void Shake(float strength, float seconds);

    void OnCreate() override;
    void OnLateUpdate() override { Reframe(); }

private:
    void Reframe();

    Handle<Node> _shaker;
    Handle<Camera> _camera;
    float _zoom = 1;
    Tween _zoomTween;
    Tween _moveTween;
};

}  // namespace od
