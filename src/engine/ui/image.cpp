/*
 * Builds a mesh for the node's rectangle and hands it to the painter. Draw clears a shared mesh,
 * lets the virtual BuildMesh fill it, passes it through an enabled effect and draws what has
 * indices. BuildMesh also answers the size of one whole sprite on screen, which Draw forwards to
 * the painter. Texture coordinates run from 0 to 1 across the sprite, and cropping moves position
 * and coordinate together.
 */
#include "engine/ui/image.hpp"

#include "engine/render/nine_slice.hpp"

namespace od {
namespace {

void AddTiles(Mesh& mesh, const Rect& rect, float tileWidth) {
    // Tiles needed on either side of the middle one, rounded up. A width of 100 with tiles of 30
    // gives ceil(1.17) = 2, so five tiles; a rectangle narrower than a tile gives 0 and keeps the
    // middle one.
    const int beside = static_cast<int>(std::ceil((rect.size.x / tileWidth - 1) / 2));
    for (int index = -beside; index <= beside; ++index) {
        const Vec2 center = rect.Center() + Vec2(static_cast<float>(index) * tileWidth, 0);
        const Rect tile = Rect::Around(center, {tileWidth, rect.size.y});
        // Outer tiles are cropped, not squeezed: in that example the leftmost spans -25 to 5,
        // shows 0 to 5 and samples from 0.83 with a width of 0.17.
        const Rect shown = tile.Intersection(rect);
        mesh.AddQuad(shown, {}, {{(shown.min.x - tile.min.x) / tileWidth, 0}, {shown.size.x / tileWidth, 1}});
    }
}

/// A slice of pie out to the rectangle's edges; a negative angle runs clockwise.
void AddPie(Mesh& mesh, const Rect& rect, float degrees) {
    // Steps of 45 degrees put a point on each corner that the slice passes, so its outline follows
    // the straight edges.
    constexpr float kCornerToEdge = 45;
    const auto addPoint = [&](Vec2 uv) { mesh.vertices.push_back({rect.At(uv), {}, uv}); };
    addPoint(anchor::kCenter);
    const int steps = static_cast<int>(std::ceil(std::abs(degrees) / kCornerToEdge));
    for (int step = 0; step <= steps; ++step) {
        const float angle = std::min(static_cast<float>(step) * kCornerToEdge, std::abs(degrees));
        const Vec2 direction = Vec2(0, 1).Rotated(std::copysign(angle, degrees));
        // Dividing by twice the longer component pushes the direction out to the edge of the unit
        // square; at 45 degrees that is a corner.
        addPoint(anchor::kCenter + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
        // Vertex 0 is the centre and step n is vertex n + 1, so the mesh must be empty on entry.
        // An angle of 0 yields no triangle.
        if (step > 0) mesh.AddTriangle(0, step, step + 1);
    }
}

}  // namespace

void Image::Draw(Painter& painter) {
    // Shared by all images, so nothing called from here may draw another image before DrawMesh is
    // done.
    static Mesh mesh;
    mesh.Clear();
    if (GetNode().LocalRect().IsEmpty()) return;
    const Vec2 spriteSize = BuildMesh(mesh);
    if (_effect && _effect->IsEnabled()) _effect->ModifyMesh(mesh);
    if (!mesh.indices.empty()) painter.DrawMesh(mesh, ActiveSprite(), spriteSize, GetColor(), _blend);
}

Vec2 Image::BuildMesh(Mesh& mesh) const {
    const Rect& rect = GetNode().LocalRect();
    const Vec2 native = _sprite ? _sprite.Size() : Vec2();
    // Sizes of zero leave here, before the divisions below.
    if (_mode == ImageMode::Stretch || native.x <= 0 || native.y <= 0) {
        // An icon that has not been given its picture yet stays empty rather than showing as a box.
        if (_sprite || _mode != ImageMode::Fit) AddFilled(mesh, rect);
        return rect.size;
    }

    float scale = rect.size.y / native.y;
    if (_mode == ImageMode::Fit) {
        scale = std::min(scale, rect.size.x / native.x);
        AddFilled(mesh, Rect::Around(rect.Center(), native * scale));
    } else if (_mode == ImageMode::TiledAcross) {
        AddTiles(mesh, rect, native.x * scale);
    } else {
        // Sliced starts from the chosen border scale, SlicedAcross from the height ratio.
        scale = NineSliceScale(_sprite, rect.size, _mode == ImageMode::Sliced ? _borderScale : scale);
        AddNineSlice(mesh, _sprite, rect, scale);
    }
    return native * scale;
}

void Image::AddFilled(Mesh& mesh, const Rect& rect) const {
    // One rectangle serves as position and texture part, so a partial fill uncovers the picture
    // without squashing it.
    const auto addPart = [&](const Rect& uv) { mesh.AddQuad({rect.At(uv.min), rect.size * uv.size}, {}, uv); };
    switch (_fillMethod) {
        case FillMethod::None: return mesh.AddQuad(rect, {});
        case FillMethod::FromLeft: return addPart({{0, 0}, {_fillAmount, 1}});
        case FillMethod::FromRight: return addPart({{1 - _fillAmount, 0}, {_fillAmount, 1}});
        case FillMethod::FromBottom: return addPart({{0, 0}, {1, _fillAmount}});
        case FillMethod::FromTop: return addPart({{0, 1 - _fillAmount}, {1, _fillAmount}});
        case FillMethod::Clockwise: return AddPie(mesh, rect, -360 * _fillAmount);
        case FillMethod::CounterClockwise: return AddPie(mesh, rect, 360 * _fillAmount);
    }
}

Vec2 GradientImage::BuildMesh(Mesh& mesh) const {
    const Rect& rect = GetNode().LocalRect();
    float from = 0;
    const auto addBandUpTo = [&](float to) {
        const auto corner = [&](float x, float y) {
            return Vertex{rect.At({x, y}), Color32::From(_gradient.Evaluate(y)), {x, y}};
        };
        if (to > from) mesh.AddQuad(corner(0, from), corner(0, to), corner(1, to), corner(1, from));
        from = to;
    };
    // One band between neighbouring key times, as colours are evaluated at band edges. Keys at 0.3
    // and 0.7 give three bands; a key at 0 or a repeated time adds none. Keys must come in rising
    // time.
    for (const Gradient::Key& key : _gradient.keys) addBandUpTo(Clamp01(key.time));
    addBandUpTo(1);
    return rect.size;
}

}  // namespace od
