#include "gameplay/board/board_camera.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/display.hpp"
#include "engine/scene/engine.hpp"
#include "gameplay/board/board_layout.hpp"

namespace od {
namespace {

/// The interface's canvas, which grows taller or wider with the window, and what the HUD and the margins take of it.
constexpr Vec2 kSmallestCanvas{1080, 1920};
constexpr Insets kHudInsets{.left = 16, .top = 330, .right = 16, .bottom = 250};

}  // namespace

void BoardCamera::OnCreate() {
    _shaker = GetNode().AddChild("Shaker");
    _camera = _shaker->AddChild("Lens").Add<Camera>();
    Reframe();
}

void BoardCamera::Reframe() {
    using board_layout::kFramedRect;
    const float aspect = Use<Display>().Aspect();
    const float canvasHeight = std::max(kSmallestCanvas.y, kSmallestCanvas.x / aspect);
    const Rect free = Rect::Around({}, {canvasHeight * aspect, canvasHeight}).Inset(kHudInsets);
    const float unitsPerPixel = _zoom * std::max(kFramedRect.size.x / free.size.x, kFramedRect.size.y / free.size.y);
    _camera->SetOrthographicSize(canvasHeight / 2 * unitsPerPixel);
    _camera->GetNode().SetLocalPosition(kFramedRect.Center() - free.Center() * unitsPerPixel);
}

void BoardCamera::MoveTo(Vec2 position, float seconds) {
    _moveTween.Kill();
    _moveTween = Tweens().Move(GetNode(), position, seconds).Ease(Ease::Linear);
}

void BoardCamera::ZoomTo(float zoom, float seconds) {
    _zoomTween.Kill();
    _zoomTween = Tweens().Value(_zoom, zoom, seconds, [this](float value) { _zoom = value; });
}

void BoardCamera::Shake(float strength, float seconds) {
    constexpr int kVibrato = 20;
    Tweens().ShakePosition(*_shaker, Vec2::All(strength), seconds, kVibrato);
}

}  // namespace od
