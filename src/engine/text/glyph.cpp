/*
 * Turns glyph outlines into white pictures whose alpha is the coverage, at a few fixed resolutions
 * and with an optional outline grown around the letter. Picture rounds the request to a cache key,
 * works out a frame in whole pixels and has Rasterize fill it. There FreeType draws the letter's
 * inside; for an outline, Flattener then cuts the same curves into segments and Coverage raises
 * each pixel by its distance to them. Outline, segments and pixels share one space, with its
 * origin at the frame's lower left corner. The face is shared by the glyphs of a font, so its size
 * is set anew for each picture.
 */
#include "engine/text/glyph.hpp"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/render/bitmap.hpp"

namespace od {
namespace {

/// Pixels to the em.
constexpr std::array kResolutions{12, 16, 22, 30, 40, 52, 68, 88, 116, 152, 200, 264, 348};
/// Glyphs land between pixels, where a picture of exactly their size would blur. Small ones need the most reserve.
constexpr float kOversampling = 1.5f;
// Caps the reserve from 48 pixels up, where half as much again would be more than 24.
constexpr float kMostExtraPixels = 24;
// Outline widths are rounded to quarters of a pixel, so that nearly equal ones share a picture.
constexpr float kOutlineStepsPerPixel = 4;
/// In ems.
constexpr float kWidestOutline = 0.5f;
// FreeType gives outline points in 64ths of a pixel.
constexpr float kUnitsPerPixel = 64;
/// How far, in pixels, a straight piece may stray from its curve.
constexpr float kFlatness = 0.12f;

struct Segment {
    Vec2 from;
    Vec2 to;
};

/// Cuts an outline into short straight pieces, in pixels.
class Flattener {
public:
    // Walks the outline with FreeType's callbacks, which pass the flattener as an untyped pointer;
    // returning 0 tells FreeType to go on.
    static std::vector<Segment> Flatten(FT_Outline& outline) {
        using Point = const FT_Vector*;
        const FT_Outline_Funcs steps{
            .move_to =
                [](Point to, void* self) {
                    Of(self)._pen = InPixels(to);
                    return 0;
                },
            .line_to = [](Point to, void* self) { return Of(self).LineTo(InPixels(to)); },
            .conic_to =
                [](Point control, Point to, void* self) {
                    // A quadratic curve is exactly a cubic one whose control points lie two thirds
                    // of the way from each end to the single control point.
                    constexpr float kTwoThirds = 2.0f / 3;
                    return Of(self).CurveTo(Lerp(Of(self)._pen, InPixels(control), kTwoThirds),
                                            Lerp(InPixels(to), InPixels(control), kTwoThirds), InPixels(to));
                },
            .cubic_to = [](Point first, Point second, Point to,
                           void* self) { return Of(self).CurveTo(InPixels(first), InPixels(second), InPixels(to)); }};
        Flattener flattener;
        FT_Outline_Decompose(&outline, &steps, &flattener);
        return std::move(flattener._segments);
    }

private:
    static Flattener& Of(void* self) { return *static_cast<Flattener*>(self); }
    static Vec2 InPixels(const FT_Vector* point) { return Vec2(point->x, point->y) / kUnitsPerPixel; }

    int LineTo(Vec2 to) {
        // Drops pieces without length, since Approach divides by the length.
        if (to != _pen) _segments.push_back({_pen, to});
        _pen = to;
        return 0;
    }
    // Splits a cubic curve into equal steps of its parameter, just enough to stay within the
    // flatness. The second differences of its points bound how far it strays: a bend of 3 pixels
    // gives the root of 18.75, about 4.3, and so 5 pieces. A straight line gives 1.
    int CurveTo(Vec2 b, Vec2 c, Vec2 d) {
        const Vec2 a = _pen;
        const float bend = std::max((a - b * 2 + c).Length(), (b - c * 2 + d).Length());
        const int pieces = 1 + static_cast<int>(std::sqrt(0.75f * bend / kFlatness));
        for (int piece = 1; piece <= pieces; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            const Vec2 middle = Lerp(b, c, t);
            // Repeated interpolation between the four points gives the point at `t`; the last
            // piece ends at `d`, where the next curve begins.
            LineTo(Lerp(Lerp(Lerp(a, b, t), middle, t), Lerp(middle, Lerp(c, d, t), t), t));
        }
        return 0;
    }

    std::vector<Segment> _segments;
    Vec2 _pen;
};

/// How much of each pixel is covered, top row first.
struct Coverage {
    int width;
    int height;
    std::vector<std::uint8_t> values = std::vector<std::uint8_t>(static_cast<std::size_t>(width * height));

    /// Covers all within `radius` of the segments. Unlike a stroker's offset curves, this leaves no holes in tight
    /// bends.
    void Thicken(const std::vector<Segment>& segments, float radius) {
        // The edge is softened over one pixel. With a radius of 2, a pixel centre 1.5 away is
        // fully covered, one 2 away is half covered and one 2.5 away not at all.
        const float reach = radius + 0.5f;
        // Starting at the reach itself makes the coverage of untouched pixels zero.
        std::vector<float> squaredDistances(values.size(), reach * reach);
        for (const Segment& segment : segments) Approach(segment, reach, squaredDistances.data());
        for (std::size_t index = 0; index < values.size(); ++index) {
            const float covered = Clamp01(reach - std::sqrt(squaredDistances[index]));
            // Keeps the larger value, so the filled inside of the letter survives.
            values[index] = std::max(values[index], static_cast<std::uint8_t>(covered * UINT8_MAX));
        }
    }

    /// Lowers the distance of each pixel within `reach` of the segment. Most of a glyph's cost is this inner loop.
    void Approach(const Segment& segment, float reach, float* squaredDistances) const {
        const auto [from, to] = segment;
        // These bound the loops to pixels that the segment can reach, clipped to the picture.
        const auto first = [&](float a, float b) { return std::max(0, static_cast<int>(std::min(a, b) - reach)); };
        const auto end = [&](float a, float b, int size) {
            return std::min(size, static_cast<int>(std::max(a, b) + reach) + 1);
        };
        const float length = Distance(from, to);
        const Vec2 direction = (to - from) / length;
        const int left = first(from.x, to.x);
        const int count = end(from.x, to.x, width) - left;
        for (int y = first(from.y, to.y), top = end(from.y, to.y, height); y < top; ++y) {
            // Rows are stored from the top while y counts from the bottom.
            float* row = squaredDistances + (height - 1 - y) * width + left;
            const Vec2 offset = Vec2(left + 0.5, y + 0.5) - from;
            // Position along the segment measured from its middle, and distance to its line. Both
            // change by a constant per pixel, so the inner loop only adds.
            float along = offset.Dot(direction) - length / 2;
            float across = offset.Dot({direction.y, -direction.x});
            for (int x = 0; x < count; ++x, along += direction.x, across += direction.y) {
                // Past either end the distance is to the end point, which rounds the caps. For a
                // segment of length 10, a pixel 7.5 along from the middle is 2.5 beyond.
                const float beyond = std::abs(along) - length / 2;
                const float squared = across * across + (beyond > 0 ? beyond * beyond : 0);
                row[x] = squared < row[x] ? squared : row[x];
            }
        }
    }
};

}  // namespace

int Glyph::ResolutionFor(float pixels) {
    const float wanted = std::min(pixels * kOversampling, pixels + kMostExtraPixels);
    // The last entry is left out of the search, so that anything larger gets it too. Text of 40
    // pixels wants 60 and gets 68; text of 100 wants 124 and gets 152.
    return *std::lower_bound(kResolutions.begin(), kResolutions.end() - 1, wanted);
}

GlyphPicture Glyph::Picture(int resolution, float outline) {
    const float pixels = std::clamp(outline, 0.0f, kWidestOutline) * static_cast<float>(resolution);
    // At 52 pixels, an outline of 0.03 em is 1.56 pixels, which rounds to 6 steps or 1.5 pixels.
    // The picture is drawn with the rounded width, so it doesn't depend on which request came
    // first.
    const int steps = RoundToInt(pixels * kOutlineStepsPerPixel);
    for (const CachedPicture& cached : _pictures) {
        if (cached.resolution == resolution && cached.outlineSteps == steps) return cached.picture;
    }
    const auto em = static_cast<float>(resolution);
    const float outlinePixels = static_cast<float>(steps) / kOutlineStepsPerPixel;
    // The negative inset grows the ink by the outline and one pixel more, and the frame is then
    // rounded outwards, so soft edges are not cut off.
    const Rect reach = Rect{_ink.min * em, _ink.size * em}.Inset(Insets::All(-outlinePixels - 1));
    const Rect frame = Rect::Between({std::floor(reach.min.x), std::floor(reach.min.y)},
                                     {std::ceil(reach.Max().x), std::ceil(reach.Max().y)});
    const Sprite sprite =
        Sprite::FromPixels(frame.size, [=, this] { return Rasterize(resolution, outlinePixels, frame); });
    // The rectangle comes from the rounded frame and not from the ink, so that the picture is
    // placed without being stretched.
    _pictures.push_back({resolution, steps, {sprite, {frame.min / em, frame.size / em}}});
    return _pictures.back().picture;
}

Bitmap Glyph::Rasterize(int resolution, float outlinePixels, const Rect& frame) const {
    Bitmap bitmap(RoundToInt(frame.size.x), RoundToInt(frame.size.y));
    // Without hinting the outline keeps the proportions of the ink in ems, and embedded bitmaps
    // are refused because an outline is needed below.
    if (FT_Set_Pixel_Sizes(&_face, 0, static_cast<FT_UInt>(resolution)) != 0 ||
        FT_Load_Glyph(&_face, _index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return bitmap;
    }
    FT_Outline& outline = _face.glyph->outline;
    // Moves the frame's lower left corner to the origin: a frame that starts at -3 pixels shifts
    // the outline by 192 units.
    FT_Outline_Translate(&outline, RoundToInt(-frame.min.x * kUnitsPerPixel),
                         RoundToInt(-frame.min.y * kUnitsPerPixel));
    Coverage coverage{bitmap.width, bitmap.height};
    const FT_Bitmap target{.rows = static_cast<unsigned>(coverage.height),
                           .width = static_cast<unsigned>(coverage.width),
                           .pitch = coverage.width,
                           .buffer = coverage.values.data(),
                           .num_grays = UINT8_MAX + 1,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(_face.glyph->library, &outline, &target);
    if (outlinePixels > 0) coverage.Thicken(Flattener::Flatten(outline), outlinePixels);
    for (std::size_t index = 0; index < bitmap.pixels.size(); ++index) bitmap.pixels[index].a = coverage.values[index];
    return bitmap;
}

}  // namespace od
