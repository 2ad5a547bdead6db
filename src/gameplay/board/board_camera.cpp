/*
 * Keeps the board's box inside the area that the HUD leaves free. Three nested nodes share the
 * work: the component's own node travels, `Shaker` shakes and `Lens` carries the framing offset,
 * so none overwrites another.
 */
#include "gameplay/board/board_camera.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "gameplay/board/board_layout.hpp"

namespace od {

void BoardCamera::OnCreate() {
    _shaker = GetNode().AddChild("Shaker");
    _camera = _shaker->AddChild("Lens").Add<Camera>();
    _camera->SetCullingMask(board_layer::kUnderInterface);
    Reframe();
}

void BoardCamera::Reframe() {
    using board_layout::kFramedRect;
    const Vec2 canvas = Canvas::Size();
    const Rect free = Rect::Around({}, canvas).Inset(Use<HudRoom>().insets);
    // The larger ratio wins, so the box fits both ways. On a canvas of 1080 by 1920 the usual
    // insets leave 1048 by 1340 pixels, and a zoom of 2 doubles the units per pixel.
    const float unitsPerPixel = _zoom * std::max(kFramedRect.size.x / free.size.x, kFramedRect.size.y / free.size.y);
    _camera->SetOrthographicSize(canvas.y / 2 * unitsPerPixel);
    // The usual top inset is 80 pixels more than the bottom one, so the free area's centre is 40
    // below the canvas's; the lens moves the opposite way to make up for it.
    _camera->GetNode().SetLocalPosition(kFramedRect.Center() - free.Center() * unitsPerPixel);
}

void BoardCamera::MoveTo(Vec2 position, float seconds) {
    _moveTween.Kill();
    _moveTween = Tweens().Move(GetNode(), position, seconds).Ease(Ease::Linear);
}

void BoardCamera::ZoomTo(float zoom, float seconds) {
    // Stops an unfinished zoom, which would fight over `_zoom`. The new one starts from the value
    // reached, and `Reframe` applies it at the next late update.
    _zoomTween.Kill();
    _zoomTween = Tweens().Value(_zoom, zoom, seconds, [this](float value) { _zoom = value; });
}

void BoardCamera::Shake(float strength, float seconds) {
    constexpr int kVibrato = 20;
    Tweens().ShakePosition(*_shaker, Vec2::All(strength), seconds, kVibrato);
}

}  // namespace od
