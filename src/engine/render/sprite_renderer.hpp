#pragma once

#include <optional>

#include "engine/render/drawable.hpp"
#include "engine/render/painter.hpp"

namespace od {

/// A sprite in the world, centred on its node unless given another pivot.
class SpriteRenderer final : public Drawable {
public:
    /// How many of a sprite's own pixels make a world unit while no size is set.
    static constexpr float kPixelsPerUnit = 100;

    explicit SpriteRenderer(Sprite sprite = {}, std::optional<Vec2> size = {}, int sortingOrder = 0)
        : Drawable(sortingOrder), _sprite(sprite), _size(size) {}

    /// Without a sprite nothing is drawn, unless `SetPlain` was called.
    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = sprite; }
    /// Without a sprite, fills its rectangle with its colour.
    void SetPlain(bool plain) { _plain = plain; }
    /// In the node's units.
    Vec2 Size() const { return _size.value_or(_sprite.Size() / kPixelsPerUnit); }
    void SetSize(Vec2 size) { _size = size; }
    /// The point of the picture that lies on the node, as fractions of its size.
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    /// Mirrors the picture about the pivot.
    void SetFlip(bool horizontally, bool vertically) { _mirror = {horizontally ? -1 : 1, vertically ? -1 : 1}; }
    /// Nine-slices the sprite, each of its border's pixels being `unitsPerPixel` large. 0 stretches it whole again.
    void SetSliced(float unitsPerPixel = 1 / kPixelsPerUnit) { _borderScale = unitsPerPixel; }
    void SetBlend(Blend blend) { _blend = blend; }
    /// In the world.
    Rect Bounds() const { return MirroredToWorld().Bounds(LocalRect()); }

    void Draw(Painter& painter) override;

private:
    Rect LocalRect() const { return {-Size() * _pivot, Size()}; }
    Affine MirroredToWorld() const;

    Sprite _sprite;
    std::optional<Vec2> _size;
    Vec2 _pivot = anchor::kCenter;
    Vec2 _mirror{1, 1};
    float _borderScale = 0;
    Blend _blend = Blend::Normal;
    bool _plain = false;
    Mesh _mesh;
};

}  // namespace od
