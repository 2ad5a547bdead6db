#pragma once

#include "engine/render/render_pass.hpp"
#include "engine/scene/node.hpp"

namespace od {

/// Draws the world's `Drawable`s around its node's position. Switch it off with `SetEnabled`.
class Camera final : public RenderPass {
public:
    explicit Camera(int order = 0, float orthographicSize = 5) : RenderPass(order), _size(orthographicSize) {}

    void SetOrthographicSize(float size) { _size = size; }
    /// Only nodes on these layers are drawn.
    LayerMask CullingMask() const { return _mask; }
    void SetCullingMask(LayerMask mask) { _mask = mask; }

    /// The part of the world that fills the window.
    Rect View() const;
    Vec2 ViewportToWorld(Vec2 viewportPoint) const { return View().At(viewportPoint); }
    Vec2 WorldToViewport(Vec2 worldPoint) const;

    void Draw(Painter& painter) override;

private:
    float _size;
    LayerMask _mask = kAllLayers;
};

}  // namespace od
