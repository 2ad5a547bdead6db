/*
 * Builds the geometry for three image effects: a bar with a coloured band, black copies behind an
 * image, and a moving band of light. The bar is made of quads between colour stops, and the
 * outline rewrites a finished mesh in place. The light takes the mesh of the image on its node,
 * cuts each triangle along the band's edges and draws the pieces additively. Play and Sweep both
 * move the light by writing the same location, so use one at a time.
 */
#include "ui/framework/widgets/images/image_effects.hpp"

#include <array>

namespace od {
namespace {

/// A corner of a polygon with its distance from the middle of the band.
struct BandPoint {
    Vertex vertex;
    float distance = 0;
};

/// A triangle cut by two parallel lines has at most five corners.
struct Polygon {
    std::array<BandPoint, 5> points;
    std::size_t count = 0;

    /// The part where `side * (distance - limit)` is not negative.
    Polygon Cut(float limit, float side) const {
        // Walks round the corners in order, keeping those on the wanted side and adding a point
        // wherever an edge crosses the limit, so the result stays a convex polygon in the same
        // winding.
        Polygon kept;
        for (std::size_t index = 0; index < count; ++index) {
            const BandPoint& a = points[index];
            const BandPoint& b = points[(index + 1) % count];
            const bool keepsA = side * (a.distance - limit) >= 0;
            if (keepsA) kept.Add(a);
            // Past this check the two ends lie on different sides, so their distances differ and
            // the division below cannot be by zero.
            if (keepsA == (side * (b.distance - limit) >= 0)) continue;
            // From -0.1 to 0.3 with the limit at 0, the crossing is at 0.1 / 0.4 = 0.25 of the
            // edge.
            const float t = (limit - a.distance) / (b.distance - a.distance);
            // The exact limit is stored instead of an interpolated distance, so pieces on both
            // sides of a cut get equal strength there. The colour stays empty because BuildBand
            // writes its own.
            kept.Add({{Lerp(a.vertex.position, b.vertex.position, t), {}, Lerp(a.vertex.uv, b.vertex.uv, t)}, limit});
        }
        return kept;
    }
    void Add(const BandPoint& point) {
        if (count < points.size()) points[count++] = point;
    }
};

}  // namespace

Vec2 GradientColorImage::BuildMesh(Mesh& mesh) const {
    const float half = foreColorWidth / 2;
    const float core = half * Clamp01(foreColorSolidifyFactor);
    // Position 0.5, width 0.25 and factor 0.5 put the inner stops at 0.375, 0.4375, 0.5625 and
    // 0.625. At factor 0 the two middle stops coincide and the solid part has no width.
    const std::array<Gradient::Key, 6> stops{{{0, backColor},
                                              {foreColorPosition - half, backColor},
                                              {foreColorPosition - core, foreColor},
                                              {foreColorPosition + core, foreColor},
                                              {foreColorPosition + half, backColor},
                                              {1, backColor}}};
    const Rect& rect = GetNode().LocalRect();
    const auto corner = [&rect](const Gradient::Key& stop, float y) {
        // A band reaching past the bar has stops outside 0..1; they move to the end but keep their
        // colour, which squeezes the fade.
        const Vec2 at{Clamp01(stop.time), y};
        return Vertex{rect.At(at), Color32::From(stop.color), at};
    };
    for (std::size_t index = 1; index < stops.size(); ++index) {
        const Gradient::Key &left = stops[index - 1], &right = stops[index];
        mesh.AddQuad(corner(left, 0), corner(left, 1), corner(right, 1), corner(right, 0));
    }
    return rect.size;
}

void UIOutline::OnCreate() {
    GetNode().GetOrAdd<Image>().SetEffect(this);
}

void UIOutline::SetEffectDistance(Vec2 distance) {
    for (const int axis : {0, 1}) _distance[axis] = std::clamp(distance[axis], -kMaxEffectDistance, kMaxEffectDistance);
}

void UIOutline::ModifyMesh(Mesh& mesh) const {
    const std::size_t vertexCount = mesh.vertices.size(), indexCount = mesh.indices.size();
    // Each pass copies the newest block and turns the old one into a shadow, so the real image ends up in front.
    for (const Vec2 corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
        // The end is fixed before the loop, since every step appends a vertex and a re-read size
        // would never be reached. After four passes, 4 vertices have become 20.
        for (std::size_t at = mesh.vertices.size() - vertexCount, end = mesh.vertices.size(); at < end; ++at) {
            const Vertex source = mesh.vertices[at];
            mesh.vertices.push_back(source);
            mesh.vertices[at].position += _distance * corner;
            mesh.vertices[at].color = {0, 0, 0, useGraphicAlpha ? source.color.a : Color32().a};
        }
        for (std::size_t at = mesh.indices.size() - indexCount, end = mesh.indices.size(); at < end; ++at) {
            // The copied triangles must point at the copied vertices, which lie exactly one block
            // further on.
            mesh.indices.push_back(mesh.indices[at] + static_cast<int>(vertexCount));
        }
    }
}

void ShinyEffectForUI::Play(float seconds, bool unscaledTime) {
    Restart(_sweep, SweepOnce(seconds, unscaledTime));
}

Routine ShinyEffectForUI::SweepOnce(float seconds, bool unscaledTime) {
    // With zero or negative seconds the body never runs, so nothing is divided by it and the
    // location stays as it was.
    for (float elapsed = 0; elapsed < seconds; elapsed += unscaledTime ? Time::RealDelta() : Time::Delta()) {
        SetLocation(elapsed / seconds);
        co_await NextFrame();
    }
}

void ShinyEffectForUI::Sweep(bool moving, float sweepsPerSecond) {
    // Wraps round, so 0.95 plus 0.1 continues at 0.05. Location 0 is the parked state, for which
    // Draw does nothing.
    SetLocation(moving ? std::fmod(_location + Time::Delta() * sweepsPerSecond, 1.0f) : 0);
}

void ShinyEffectForUI::BuildBand(const Mesh& source, Mesh& band) const {
    const Rect& rect = GetNode().LocalRect();
    if (rect.IsEmpty() || _width <= 0) return;
    const float radians = _rotation * kDegreesToRadians;
    const Vec2 direction = Vec2(std::sin(radians), std::cos(radians) * rect.size.y / rect.size.x).Normalized();
    // Scales offsets by the image's size, so at rotation 0 distances run from -0.5 at the bottom
    // to 0.5 at the top, whatever the height.
    const Vec2 perUnit{direction.x / rect.size.x, direction.y / rect.size.y};
    const float middle = 2 * _location - 1;  // from half a length before the image to half a length beyond it
    // The softness is never below 0.01, which keeps the core narrower than the band and the fade's
    // two ends apart.
    const float core = _width * (1 - _softness);
    const std::array edges{-_width, -core, core, _width};

    for (std::size_t first = 0; first + 2 < source.indices.size(); first += 3) {
        Polygon triangle;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Vertex& vertex = source.vertices[static_cast<std::size_t>(source.indices[first + corner])];
            triangle.Add({vertex, (vertex.position - rect.Center()).Dot(perUnit) - middle});
        }
        // Vertex colours only blend linearly, so the band is cut where the fade starts and ends.
        // Width 0.25 and softness 0.4 give edges at -0.25, -0.15, 0.15 and 0.25, with strength 0.5
        // at distance 0.2.
        for (std::size_t strip = 0; strip + 1 < edges.size(); ++strip) {
            // At softness 1 the core has no width and its strip is skipped.
            if (edges[strip] == edges[strip + 1]) continue;
            const Polygon lit = triangle.Cut(edges[strip], 1).Cut(edges[strip + 1], -1);
            const int base = static_cast<int>(band.vertices.size());
            for (int index = 0; index < static_cast<int>(lit.count); ++index) {
                const auto& [vertex, distance] = lit.points[static_cast<std::size_t>(index)];
                const float strength = InverseLerp(_width, core, std::abs(distance));
                band.vertices.push_back({vertex.position, Color32::From(kWhite.WithAlpha(strength)), vertex.uv});
                // Fans out from the first point: five points give the triangles 0-1-2, 0-2-3 and
                // 0-3-4.
                if (index >= 2) band.AddTriangle(base, base + index - 1, base + index);
            }
        }
    }
}

void ShinyEffectForUI::Draw(Painter& painter) {
    // Shared by all instances and kept between calls, so both must be cleared before they are
    // filled.
    static Mesh source, band;
    const auto* image = GetNode().Get<Image>();
    if (!image || _location <= 0) return;
    source.Clear();
    band.Clear();
    const Vec2 spriteSize = image->BuildMesh(source);
    BuildBand(source, band);
    if (band.indices.empty()) return;
    // Brightness 0.8, image alpha 0.5 and highlight 0.5 give 0.8 * 0.5 * 0.75 = 0.3.
    const float strength = _brightness * image->Alpha() * (1 + _highlight) / 2;
    painter.DrawMesh(band, image->ActiveSprite(), spriteSize, GetColor().WithAlpha(strength), Blend::Additive);
}

}  // namespace od
