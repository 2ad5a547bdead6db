#pragma once

#include <optional>

#include "engine/render/mesh.hpp"
#include "engine/render/sprite.hpp"

namespace od {

enum class Blend { Normal, Additive };

/// Takes a frame's drawing, back to front, and batches it. Without a sprite, shapes are filled with plain colour.
class Painter {
public:
    virtual ~Painter() = default;

    /// Which rectangle of the world fills the window. Also lifts the clip.
    virtual void SetView(const Rect& worldRect) = 0;
    /// Nothing is drawn outside `worldRect` until the next call.
    virtual void SetClip(const std::optional<Rect>& worldRect) = 0;
    /// The space of what is drawn next, and a factor on its alpha.
    virtual void SetTransform(const Affine& localToWorld, float alpha = 1) = 0;
    /// How many of the window's pixels one unit of that space covers.
    virtual float PixelsPerUnit() const = 0;
    /// The factor on alpha that came with the transform.
    virtual float Alpha() const { return 1; }

    virtual void DrawSprite(Sprite sprite, const Rect& rect, Color color, Blend blend = Blend::Normal) = 0;
    /// `spriteSize` is how large the whole sprite would be in the mesh's space; it picks the sharpness.
    virtual void DrawMesh(const Mesh& mesh, Sprite sprite, Vec2 spriteSize, Color tint = kWhite,
                          Blend blend = Blend::Normal) = 0;
};

}  // namespace od
