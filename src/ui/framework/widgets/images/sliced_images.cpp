/*
 * Draws and hit-tests nine-slice images. MakeGrid turns the node's rectangle and the sprite's
 * border into four cutting lines per axis, once in node space and once as sprite fractions.
 * ForEachCell pairs the two into cells, and each BuildMesh turns those cells into quads, after
 * folding the grid for the mirrored image or trimming the cells for the filled one. HitTest goes
 * the other way, carrying a touched point through the grid to a spot on the sprite.
 */
#include "ui/framework/widgets/images/sliced_images.hpp"

#include "engine/render/sprite_alpha.hpp"

namespace od {
namespace {

constexpr float kLeastFill = 0.001f;

/// Where `value` lies between the grid's `from` lines, carried over to its `to` lines.
float MapAlong(int axis, float value, const std::array<Vec2, 4>& from, const std::array<Vec2, 4>& to) {
    // The middle cell is taken only strictly between its lines, so when the borders meet and it
    // has no width it is never picked. Points beyond the outer lines use the outer cells.
    const std::size_t cell = value <= from[1][axis] ? 0 : value < from[2][axis] ? 1 : 2;
    return Lerp(to[cell][axis], to[cell + 1][axis], InverseLerp(from[cell][axis], from[cell + 1][axis], value));
}

}  // namespace

CustomSlicedImage::Grid CustomSlicedImage::MakeGrid() const {
    const Rect& rect = GetNode().LocalRect();
    const Insets border = ActiveSprite().Border();
    const Vec2 size = ActiveSprite().Size();
    const Vec2 low{border.left, border.bottom}, high{border.right, border.top};

    Vec2 scale = Vec2::All(BorderScale());
    Vec2 perPixel;
    for (const int axis : {0, 1}) {
        // Borders that do not fit shrink together: 30 + 30 in a width of 40 gives a scale of 2/3,
        // so each takes 20 and the centre gets nothing. The other axis keeps its own scale.
        if (border.Total()[axis] > 0) scale[axis] = std::min(scale[axis], rect.size[axis] / border.Total()[axis]);
        if (size[axis] > 0) perPixel[axis] = 1 / size[axis];
    }
    return {{rect.min, rect.min + low * scale, rect.Max() - high * scale, rect.Max()},
            {Vec2(0, 0), low * perPixel, Vec2(1, 1) - high * perPixel, Vec2(1, 1)}};
}

template <class AddCell>
Vec2 CustomSlicedImage::ForEachCell(const Grid& grid, AddCell add) const {
    if (ActiveSprite().Border() == Insets()) {
        add(GetNode().LocalRect(), Rect{{0, 0}, {1, 1}});
        return GetNode().Size();
    }
    for (std::size_t column = 0; column < 3; ++column) {
        for (std::size_t row = 0; row < 3; ++row) {
            const auto cellOf = [=](const std::array<Vec2, 4>& at) {
                return Rect::Between({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            if (fillCenter || column != 1 || row != 1) add(cellOf(grid.lines), cellOf(grid.uvs));
        }
    }
    return ActiveSprite().Size() * BorderScale();
}

bool CustomSlicedImage::HitTest(Vec2 localPoint) const {
    if (!Image::HitTest(localPoint)) return false;
    if (alphaHitTestMinimumThreshold <= 0 || !ActiveSprite()) return true;
    const Grid grid = MakeGrid();
    const Vec2 uv{MapAlong(0, localPoint.x, grid.lines, grid.uvs), MapAlong(1, localPoint.y, grid.lines, grid.uvs)};
    const Rect& rect = GetNode().LocalRect();
    const Vec2 fraction{InverseLerp(rect.min.x, rect.Max().x, localPoint.x),
                        InverseLerp(rect.min.y, rect.Max().y, localPoint.y)};
    return IsDrawnAt(fraction) && SpriteAlphaAt(ActiveSprite(), uv) >= alphaHitTestMinimumThreshold;
}

LayoutRequest CustomSlicedImage::MeasureLayout(int axis) {
    return {.min = 0.0f, .preferred = ActiveSprite().Border().Total()[axis] * BorderScale()};
}

Vec2 MirroredSlicedImage::BuildMesh(Mesh& mesh) const {
    Grid grid = MakeGrid();
    // The right column takes the left one's width and its sprite range backwards. If the left
    // border ends at 0.4, the horizontal fractions become 0, 0.4, 0.4, 0, and the centre stretches
    // a single column of the sprite.
    grid.lines[2].x = grid.lines[3].x - (grid.lines[1].x - grid.lines[0].x);
    grid.uvs[2].x = grid.uvs[1].x;
    grid.uvs[3].x = grid.uvs[0].x;
    return ForEachCell(grid, [&mesh](const Rect& cell, const Rect& uv) { mesh.AddQuad(cell, {}, uv); });
}

Rect SlicedFilledImage::FilledPart() const {
    const float fill = FillAmount();
    switch (fillDirection) {
        case FillDirection::Right: return {{0, 0}, {fill, 1}};
        // A fill of 0.25 starts at 0.75 here, so the part stays against the right edge as it
        // grows.
        case FillDirection::Left: return {{1 - fill, 0}, {fill, 1}};
        case FillDirection::Up: return {{0, 0}, {1, fill}};
        case FillDirection::Down: return {{0, 1 - fill}, {1, fill}};
    }
    return {};
}

Vec2 SlicedFilledImage::BuildMesh(Mesh& mesh) const {
    if (FillAmount() < kLeastFill) return {};
    const Rect& whole = GetNode().LocalRect();
    const Rect filled{whole.At(FilledPart().min), whole.size * FilledPart().size};
    return ForEachCell(MakeGrid(), [&](const Rect& cell, const Rect& uv) {
        const Rect shown = cell.Intersection(filled);
        if (shown.IsEmpty()) return;
        // The ratio comes from the uncut cell, so trimming does not squash the picture: a cell 40
        // wide showing 0 to 0.2, cut to 10, shows 0 to 0.05.
        const Vec2 uvPerUnit{uv.size.x / cell.size.x, uv.size.y / cell.size.y};
        mesh.AddQuad(shown, {}, {uv.min + (shown.min - cell.min) * uvPerUnit, shown.size * uvPerUnit});
    });
}

}  // namespace od
