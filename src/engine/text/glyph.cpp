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
constexpr float kMostExtraPixels = 24;
constexpr float kOutlineStepsPerPixel = 4;
/// In ems.
constexpr float kWidestOutline = 0.5f;
constexpr float kUnitsPerPixel = 64;
constexpr float kPixelsPerCurvePiece = 3;

struct Segment {
    Vec2 from;
    Vec2 to;
};

/// Cuts an outline into short straight pieces, in pixels.
class Flattener {
public:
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
        if (to != _pen) _segments.push_back({_pen, to});
        _pen = to;
        return 0;
    }
    int CurveTo(Vec2 b, Vec2 c, Vec2 d) {
        const Vec2 a = _pen;
        const int pieces = std::clamp(RoundToInt(Distance(a, d) / kPixelsPerCurvePiece), 2, 10);
        for (int piece = 1; piece <= pieces; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            const Vec2 middle = Lerp(b, c, t);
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

    /// Covers all within `radius` of the segment. Unlike a stroker's offset curves, this leaves no holes in tight
    /// bends.
    void Thicken(const Segment& segment, float radius) {
        const float reach = radius + 0.5f;
        const Vec2 along = segment.to - segment.from;
        const float lengthSquared = along.LengthSquared();
        const auto first = [&](float a, float b) { return std::max(0, static_cast<int>(std::min(a, b) - reach)); };
        const auto end = [&](float a, float b, int size) {
            return std::min(size, static_cast<int>(std::max(a, b) + reach) + 1);
        };
        const int left = first(segment.from.x, segment.to.x);
        const int right = end(segment.from.x, segment.to.x, width);
        const int top = end(segment.from.y, segment.to.y, height);
        for (int y = first(segment.from.y, segment.to.y); y < top; ++y) {
            std::uint8_t* row = values.data() + (height - 1 - y) * width;
            for (int x = left; x < right; ++x) {
                if (row[x] == UINT8_MAX) continue;
                const Vec2 offset = Vec2(x + 0.5, y + 0.5) - segment.from;
                const float squared = (offset - along * Clamp01(offset.Dot(along) / lengthSquared)).LengthSquared();
                if (squared >= reach * reach) continue;
                row[x] = std::max(row[x], static_cast<std::uint8_t>(Clamp01(reach - std::sqrt(squared)) * UINT8_MAX));
            }
        }
    }
};

}  // namespace

int Glyph::ResolutionFor(float pixels) {
    const float wanted = std::min(pixels * kOversampling, pixels + kMostExtraPixels);
    return *std::lower_bound(kResolutions.begin(), kResolutions.end() - 1, wanted);
}

GlyphPicture Glyph::Picture(int resolution, float outline) {
    const float pixels = std::clamp(outline, 0.0f, kWidestOutline) * static_cast<float>(resolution);
    const int steps = RoundToInt(pixels * kOutlineStepsPerPixel);
    for (const CachedPicture& cached : _pictures) {
        if (cached.resolution == resolution && cached.outlineSteps == steps) return cached.picture;
    }
    const auto em = static_cast<float>(resolution);
    const float outlinePixels = static_cast<float>(steps) / kOutlineStepsPerPixel;
    const Rect reach = Rect{_ink.min * em, _ink.size * em}.Inset(Insets::All(-outlinePixels - 1));
    const Rect frame = Rect::Between({std::floor(reach.min.x), std::floor(reach.min.y)},
                                     {std::ceil(reach.Max().x), std::ceil(reach.Max().y)});
    const Sprite sprite =
        Sprite::FromPixels(frame.size, [=, this] { return Rasterize(resolution, outlinePixels, frame); });
    _pictures.push_back({resolution, steps, {sprite, {frame.min / em, frame.size / em}}});
    return _pictures.back().picture;
}

Bitmap Glyph::Rasterize(int resolution, float outlinePixels, const Rect& frame) const {
    Bitmap bitmap(RoundToInt(frame.size.x), RoundToInt(frame.size.y));
    if (FT_Set_Pixel_Sizes(&_face, 0, static_cast<FT_UInt>(resolution)) != 0 ||
        FT_Load_Glyph(&_face, _index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return bitmap;
    }
    FT_Outline& outline = _face.glyph->outline;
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
    if (outlinePixels > 0) {
        for (const Segment& segment : Flattener::Flatten(outline)) coverage.Thicken(segment, outlinePixels);
    }
    for (std::size_t index = 0; index < bitmap.pixels.size(); ++index) bitmap.pixels[index].a = coverage.values[index];
    return bitmap;
}

}  // namespace od
