#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"

struct FT_FaceRec_;

namespace od {

/// A white picture of a glyph and the rectangle it covers, in ems from the pen.
struct GlyphPicture {
    Sprite sprite;
    Rect rect;
};

/// One shape of a font, with the pictures that have been made of it.
class Glyph {
public:
    Glyph(FT_FaceRec_& face, unsigned index, const Rect& ink) : _face(face), _index(index), _ink(ink) {}

    /// In ems from the pen; empty for a space.
    const Rect& Ink() const { return _ink; }

    /// Which of a few fixed resolutions shows an em of `pixels` sharply. A text that grows or shrinks meets only a
    /// handful of them.
    static int ResolutionFor(float pixels);
    /// Grown all round by `outline` ems.
    GlyphPicture Picture(int resolution, float outline);

private:
    struct CachedPicture {
        int resolution;
        int outlineSteps;
        GlyphPicture picture;
    };

    /// `frame` is in whole pixels from the pen.
    Bitmap Rasterize(int resolution, float outlinePixels, const Rect& frame) const;

    FT_FaceRec_& _face;
    unsigned _index;
    Rect _ink;
    std::vector<CachedPicture> _pictures;
};

}  // namespace od
