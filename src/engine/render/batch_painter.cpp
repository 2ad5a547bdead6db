/*
 * Turns sprites and meshes into triangles in window pixels and holds them back, so that neighbours
 * sharing a texture, blend and clip go to SDL in one draw call. Views, clips and transforms only
 * change the matrices and the clip that the next draw reads. `Draw` finds the texture, flushes if
 * the state differs from the waiting batch, and appends. The atlas holds `Flush` as a callback, so
 * waiting triangles can also go out in the middle of a draw. `EndFrame` sends the last batch.
 */
#include "engine/render/batch_painter.hpp"

#include <array>

namespace od {
namespace {

// Corners run lower left, upper left, upper right, lower right, as in `Mesh::AddQuad`.
constexpr std::array kQuadIndices{0, 1, 2, 2, 3, 0};

// Adding 127 rounds to the nearest value: 100 * 130 gives 13127 / 255 = 51, where plain division
// would give 50.
SDL_Color Multiply(Color32 color, Color32 tint) {
    const auto product = [](int a, int b) { return static_cast<Uint8>((a * b + 127) / 255); };
    return {product(color.r, tint.r), product(color.g, tint.g), product(color.b, tint.b), product(color.a, tint.a)};
}

Vec2 Rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

}  // namespace

BatchPainter::BatchPainter(SDL_Renderer& renderer, AtlasLimits limits)
    : _renderer(renderer), _atlas(renderer, limits, [this] { Flush(); }) {}

void BatchPainter::BeginFrame(Vec2 pixelSize, bool exact) {
    _window = {{}, pixelSize};
    _drawCalls = 0;
    _atlas.BeginFrame(pixelSize, exact);
    // Needs `_window`, which it scales to and takes as the clip. In a 540x960 window the scale is
    // (1, -1), and the origin lands on pixel (0, 960), the lower left corner.
    SetView(_window);
}

int BatchPainter::EndFrame() {
    Flush();
    // Comes after the flush, which sets a clip of its own; otherwise the last batch's clip would
    // stay on the renderer.
    SDL_RenderSetClipRect(&_renderer, nullptr);
    return _drawCalls;
}

void BatchPainter::SetView(const Rect& worldRect) {
    // World y points up and pixel y down, hence the minus. A view from (-5, -5) to (5, 5) in a
    // 200x100 window scales by (20, -10) and puts the world's origin at pixel (100, 50). An empty
    // view scales by zero instead of dividing by it.
    const Vec2 scale = worldRect.IsEmpty() ? Vec2() : _window.size * Vec2(1 / worldRect.size.x, -1 / worldRect.size.y);
    _worldToPixels = {{scale.x, 0}, {0, scale.y}, -worldRect.At({0, 1}) * scale};
    _clip = _window;
    // `_localToPixels` still contains the old view and has to be rebuilt.
    SetTransform({});
}

void BatchPainter::SetClip(const std::optional<Rect>& worldRect) {
    if (!worldRect) {
        _clip = _window;
    } else if (worldRect->IsEmpty()) {
        // An empty rectangle hides everything, while no rectangle at all lifts the clip.
        _clip = {};
    } else {
        const Rect pixels = _worldToPixels.Bounds(*worldRect).Intersection(_window);
        // SDL clips to whole pixels. Rounding both corners, not the size, lets adjoining clips
        // meet without a gap.
        _clip = Rect::Between(Rounded(pixels.min), Rounded(pixels.Max()));
    }
}

void BatchPainter::SetTransform(const Affine& localToWorld, float alpha) {
    _localToPixels = _worldToPixels * localToWorld;
    _alpha = alpha;
}

float BatchPainter::PixelsPerUnit() const {
    const Vec2 scale = _localToPixels.Scale();
    return std::max(scale.x, scale.y);
}

void BatchPainter::DrawSprite(Sprite sprite, const Rect& rect, Color color, Blend blend) {
    const auto corner = [&](Vec2 at) { return Vertex{rect.At(at), {}, at}; };
    const std::array corners{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    Draw(corners, kQuadIndices, sprite, rect.size, color, blend);
}

void BatchPainter::DrawMesh(const Mesh& mesh, Sprite sprite, Vec2 spriteSize, Color tint, Blend blend) {
    Draw(mesh.vertices, mesh.indices, sprite, spriteSize, tint, blend);
}

void BatchPainter::Draw(std::span<const Vertex> vertices, std::span<const int> indices, Sprite sprite, Vec2 spriteSize,
                        Color tint, Blend blend) {
    const Color32 factor = Color32::From(tint.WithAlpha(tint.a * _alpha));
    // Tested before the atlas is asked, so that what cannot be seen looks up no picture. The alpha
    // is already in 8 bits here, so a faint tint that rounds to 0 is dropped too.
    if (factor.a == 0 || indices.empty() || !IsVisible(vertices)) return;

    // A mirrored sprite may have a negative size, but its sharpness depends on the length alone.
    const Vec2 pixelSize = Vec2(std::abs(spriteSize.x), std::abs(spriteSize.y)) * _localToPixels.Scale();
    const TextureRegion region = sprite ? _atlas.Find(*sprite.Asset(), pixelSize) : _atlas.White(_batch.texture);
    if (!region.texture) return;
    if (const BatchState state{region.texture, blend, _clip}; state != _batch) {
        Flush();
        _batch = state;
    }

    // Read only after the atlas lookup and the flush, since either can empty `_vertices`. With 8
    // vertices waiting, a quad's indices 0, 1, 2 become 8, 9, 10.
    const int first = static_cast<int>(_vertices.size());
    for (const int index : indices) _indices.push_back(first + index);
    for (const Vertex& vertex : vertices) {
        const Vec2 position = _localToPixels.Apply(vertex.position);
        // SDL refuses a whole batch for one coordinate outside the texture.
        const Vec2 uv = region.uv.At({Clamp01(vertex.uv.x), Clamp01(vertex.uv.y)});
        _vertices.push_back({{position.x, position.y}, Multiply(vertex.color, factor), {uv.x, uv.y}});
    }
}

// Tests the box around the transformed box of the vertices. For a turned shape that is larger than
// the shape, so a hidden one may pass but a visible one is not lost. Infinite or NaN bounds count
// as invisible.
bool BatchPainter::IsVisible(std::span<const Vertex> vertices) const {
    if (_clip.IsEmpty() || vertices.empty()) return false;
    Vec2 low = vertices.front().position;
    Vec2 high = low;
    for (const Vertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    const Rect bounds = _localToPixels.Bounds(Rect::Between(low, high));
    return std::isfinite(bounds.size.x + bounds.size.y) && !bounds.Intersection(_clip).IsEmpty();
}

void BatchPainter::Flush() {
    if (_indices.empty()) return;
    // The waiting triangles belong to the batch's clip; `_clip` may already have moved on to the
    // next draw's.
    const Rect& clip = _batch.clip;
    const SDL_Rect pixels{RoundToInt(clip.min.x), RoundToInt(clip.min.y), RoundToInt(clip.size.x),
                          RoundToInt(clip.size.y)};
    SDL_RenderSetClipRect(&_renderer, clip == _window ? nullptr : &pixels);
    SDL_SetTextureBlendMode(_batch.texture, _batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(&_renderer, _batch.texture, _vertices.data(), static_cast<int>(_vertices.size()),
                       _indices.data(), static_cast<int>(_indices.size()));
    ++_drawCalls;
    _vertices.clear();
    _indices.clear();
}

}  // namespace od
