#pragma once

#include "engine/render/painter.hpp"

namespace od::test {

/// Draws nothing, at one pixel to the unit.
class NullPainter : public Painter {
public:
    void SetView(const Rect&) override {}
    void SetClip(const std::optional<Rect>&) override {}
    void SetTransform(const Affine&, float) override {}
    float PixelsPerUnit() const override { return 1; }
    void DrawSprite(Sprite, const Rect&, Color, Blend) override {}
    void DrawMesh(const Mesh&, Sprite, Vec2, Color, Blend) override {}
};

}  // namespace od::test
