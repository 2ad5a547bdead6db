#pragma once

#include "engine/ui/canvas.hpp"
#include "ui/framework/screens/ui_frame.hpp"

namespace od {

/// Gives any component the frame, its measures, and the nodes above the popups in which rewards fly to the HUD.
class UIFrameHelper final : public Component, public Singleton<UIFrameHelper> {
public:
    explicit UIFrameHelper(UIFrame& frame) : _frame(frame) {}
    void OnCreate() override;

    UIFrame& GetUIFrame() const { return *_frame; }
    Canvas& MainCanvas() const { return _frame->MainCanvas(); }
    WindowController* CurrentWindow() const { return _frame->CurrentWindow(); }

    Node& GetUIFrameGoldAnimContainer() const { return *_goldAnimContainer; }
    Node& GetUIFrameHealthAnimContainer() const { return *_healthAnimContainer; }
    Node& GetUIFrameSkipItTicketAnimContainer() const { return *_skipItTicketAnimContainer; }

    static float GetUIFrameCanvasWidth() { return Canvas::Size().x; }
    static float GetUIFrameCanvasHeight() { return Canvas::Size().y; }
    static Vec2 ViewportToWorldPoint(Vec2 viewportPoint) { return Canvas::ViewportToWorld(viewportPoint); }
    static Vec2 WorldToViewportPoint(Vec2 worldPoint) { return Canvas::WorldToViewport(worldPoint); }
    /// In canvas pixels from the lower left corner.
    static Vec2 ViewportToCanvasPoint(Vec2 viewportPoint) { return viewportPoint * Canvas::Size(); }

private:
    Handle<UIFrame> _frame;
    Handle<Node> _goldAnimContainer;
    Handle<Node> _healthAnimContainer;
    Handle<Node> _skipItTicketAnimContainer;
};

}  // namespace od
