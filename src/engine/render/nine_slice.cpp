/*
 * Cuts a rectangle and its sprite into three columns and three rows at the borders, and adds a
 * quad for each cell that has an area.
 */
#include "engine/render/nine_slice.hpp"

#include <array>

namespace od {

float NineSliceScale(Sprite sprite, Vec2 size, float borderScale) {
    const Vec2 borders = sprite.Border().Total();
    for (const int axis : {0, 1}) {
        // An axis without borders sets no limit. Borders of 40 in total on a side of 20 lower the
        // scale to 0.5 for both axes.
        if (borders[axis] > 0) borderScale = std::min(borderScale, size[axis] / borders[axis]);
    }
    return std::max(borderScale, 0.0f);
}

void AddNineSlice(Mesh& mesh, Sprite sprite, const Rect& rect, float borderScale) {
    if (rect.IsEmpty()) return;
    const Vec2 size = sprite.Size();
    // Without a size there are no fractions to compute, so one quad takes the whole sprite.
    if (size.x <= 0 || size.y <= 0) return mesh.AddQuad(rect, {});

    const Insets border = sprite.Border();
    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);
    const float scale = NineSliceScale(sprite, rect.size, borderScale);
    const Vec2 perPixel(1 / size.x, 1 / size.y);
    // Positions use the scaled borders, `uvCuts` the unscaled ones. A sprite 100 wide with borders
    // of 20, drawn 50 wide at scale 1, is cut at 0, 20, 30, 50 and at 0, 0.2, 0.8, 1 of the
    // picture.
    const std::array<Vec2, 4> cuts{rect.min, rect.min + low * scale, rect.Max() - high * scale, rect.Max()};
    const std::array<Vec2, 4> uvCuts{Vec2(), low * perPixel, (size - high) * perPixel, Vec2(1, 1)};

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto corner = [&](std::size_t right, std::size_t up) {
                const std::size_t x = column + right, y = row + up;
                return Vertex{{cuts[x].x, cuts[y].y}, {}, {uvCuts[x].x, uvCuts[y].y}};
            };
            // Skips cells without a border, and the middle when the borders use up all the room.
            if (cuts[column + 1].x > cuts[column].x && cuts[row + 1].y > cuts[row].y) {
                mesh.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
            }
        }
    }
}

}  // namespace od
