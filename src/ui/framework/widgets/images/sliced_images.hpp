#pragma once

#include <array>

#include "engine/ui/image.hpp"
#include "engine/ui/layout_element.hpp"

namespace od {

/// What the two custom nine-slice images share. Unlike `ImageMode::Sliced`, borders that do not fit shrink on their own
/// axis only.
class CustomSlicedImage : public Image, public ILayoutSource {
public:
    using Image::Image;

    /// Drawn instead of the sprite while it is set.
    void SetOverrideSprite(Sprite sprite) { _overrideSprite = sprite; }
    Sprite ActiveSprite() const override { return _overrideSprite ? _overrideSprite : GetSprite(); }
    /// Larger values draw smaller borders.
    void SetPixelsPerUnitMultiplier(float multiplier) { SetBorderScale(1 / std::max(multiplier, 0.01f)); }

    bool HitTest(Vec2 localPoint) const override;
    /// Prefers the size of its borders.
    LayoutRequest MeasureLayout(int axis) override;

    bool fillCenter = true;
    /// The alpha that the sprite must have where a finger touches it.
    float alphaHitTestMinimumThreshold = 0;

protected:
    /// The four lines that cut each axis into three, in the node's space and on the sprite.
    struct Grid {
        std::array<Vec2, 4> lines;
        std::array<Vec2, 4> uvs;
    };
    Grid MakeGrid() const;
    /// Calls `add(rect, uv)` for each cell, column by column from the lower left; one cell without a border.
    template <class AddCell>
    Vec2 ForEachCell(const Grid& grid, AddCell add) const;
    /// For a point given as fractions of the rectangle.
    virtual bool IsDrawnAt(Vec2 /*fraction*/) const { return true; }

private:
    Sprite _overrideSprite;
};

/// A nine-slice whose right column is its left column mirrored, for symmetric frames of which only one half is drawn.
class MirroredSlicedImage final : public CustomSlicedImage {
public:
    using CustomSlicedImage::CustomSlicedImage;
    Vec2 BuildMesh(Mesh& mesh) const override;
};

/// Which way the fill grows.
enum class FillDirection { Right, Left, Up, Down };

/// A nine-slice that is cut off at `FillAmount` of its length instead of being squashed.
class SlicedFilledImage final : public CustomSlicedImage {
public:
    using CustomSlicedImage::CustomSlicedImage;
    Vec2 BuildMesh(Mesh& mesh) const override;

    FillDirection fillDirection = FillDirection::Right;

private:
    bool IsDrawnAt(Vec2 fraction) const override { return FilledPart().Contains(fraction); }
    /// As fractions of the whole.
    Rect FilledPart() const;
};

}  // namespace od
