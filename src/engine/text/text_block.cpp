/*
 * Keeps a label's text, style and finished glyph quads, and redoes only the steps that a change
 * has made stale. Text comes from a literal or from a translated term; Shaped turns it into a
 * layout, Place fits that into a rectangle, and Draw paints the stored quads in layers. A change
 * of text or style clears `_shaped`, and the next shaping drops the cached sizes and placement.
 * Each query therefore calls Shaped before it trusts a cache.
 */
#include "engine/text/text_block.hpp"

#include <algorithm>
#include <limits>

#include "engine/locale/localization.hpp"
#include "engine/render/painter.hpp"
#include "engine/scene/engine.hpp"
#include "engine/text/text_layout.hpp"

namespace od {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();
/// In ems: a rectangle that was sized from the text must not be too small for it by a rounding error.
constexpr float kSlack = 0.005f;
// Each step halves the range: between sizes 20 and 40, seven leave an error of about 0.16.
constexpr int kShrinkSteps = 7;

/// The room at `size`, in ems. A side without length sets no limit.
Vec2 RoomInEms(Vec2 room, float size, const TextStyle& style) {
    const auto inEms = [size](float length) { return length > 0 ? length / size + kSlack : kUnbounded; };
    // The outline shrinks with the letters, so its share in ems is the same at each size. A width
    // of 100 at size 20, with an outline of 2 on a style of size 40, leaves 5.005 - 0.1 = 4.905
    // ems.
    return {inEms(room.x) - 2 * style.outlineWidth / style.size, inEms(room.y)};
}

/// Where the lines sit in the rectangle, as an anchor.
Vec2 AnchorOf(const TextStyle& style) {
    return {style.align == TextAlign::Left     ? 0
            : style.align == TextAlign::Center ? 0.5f
                                               : 1,
            style.verticalAlign == VerticalAlign::Bottom   ? 0
            : style.verticalAlign == VerticalAlign::Middle ? 0.5f
                                                           : 1};
}

/// Draws every glyph's picture, grown by `outline`, stretched as its ink is between the quad's corners.
template <class ColorOf>
void DrawLayer(Painter& painter, std::span<const GlyphQuad> quads, float outline, Vec2 offset, ColorOf colorOf) {
    // One mesh serves all glyphs. Its texture coordinates stay and its positions are overwritten
    // for each quad.
    static Mesh mesh = [] {
        Mesh quad;
        quad.AddQuad(Rect{}, {});
        return quad;
    }();
    const float pixelsPerUnit = painter.PixelsPerUnit();
    for (const GlyphQuad& quad : quads) {
        const GlyphPicture picture =
            quad.glyph->Picture(Glyph::ResolutionFor(quad.size * pixelsPerUnit), outline / quad.size);
        const Rect& ink = quad.glyph->Ink();
        // Corner 0 is the origin, and corners 3 and 1 give the directions of x and y. The mapping
        // is fitted to the ink, so the part of a picture outside the ink, such as its outline,
        // follows the same turn or stretch.
        const Affine fromEms{(quad.corners[3] - quad.corners[0]) / ink.size.x,
                             (quad.corners[1] - quad.corners[0]) / ink.size.y, quad.corners[0] + offset};
        for (Vertex& vertex : mesh.vertices) vertex.position = fromEms.Apply(picture.rect.At(vertex.uv) - ink.min);
        painter.DrawMesh(mesh, picture.sprite, picture.rect.size * quad.size, colorOf(quad));
    }
}

}  // namespace

TextBlock::TextBlock(TextStyle style) : _style(style) {}

TextBlock::~TextBlock() = default;

void TextBlock::SetText(std::string text) {
    // Without a term, GetText returns the literal and no longer asks for a translation.
    _term.clear();
    Assign(std::move(text));
}

void TextBlock::SetTerm(std::string term, TermParameters parameters) {
    _term = std::move(term);
    _parameters = std::move(parameters);
    // With no term GetText would go on returning the old text, so it is emptied here.
    if (_term.empty()) Assign({});
    ExpireTranslation();
}

void TextBlock::SetParameter(TermParameter parameter) {
    // Removing the old entry first keeps one value per name.
    std::erase_if(_parameters, [&](const TermParameter& other) { return other.name == parameter.name; });
    _parameters.push_back(std::move(parameter));
    ExpireTranslation();
}

const std::string& TextBlock::GetText() {
    if (_term.empty()) return _text;
    // The term is formatted again only when the revision differs. If the result reads the same,
    // Assign keeps the shaping.
    if (const auto& localization = Use<Localization>(); _translatedRevision != localization.Revision()) {
        _translatedRevision = localization.Revision();
        Assign(localization.Format(_term, _parameters));
    }
    return _text;
}

void TextBlock::Assign(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _shaped = false;
}

void TextBlock::SetStyle(const TextStyle& style) {
    if (style == _style) return;
    _style = style;
    _shaped = false;
}

void TextBlock::SetGlyphModifier(GlyphModifier modifier) {
    _modifier = std::move(modifier);
    // Forces a new placement, since the stored quads have been through the old modifier.
    _placedIn.reset();
}

TextLayout& TextBlock::Shaped() {
    const std::string& text = GetText();
    if (!_shaped) {
        if (!_layout) _layout = std::make_unique<TextLayout>();
        _layout->Shape(text, _style);
        _shaped = true;
        _naturalSize.reset();
        _wrappedSize.reset();
        _placedIn.reset();
    }
    return *_layout;
}

Vec2 TextBlock::NaturalSize() {
    TextLayout& layout = Shaped();
    if (!_naturalSize) {
        _naturalSize = layout.BreakLines(kUnbounded).size * _style.size;
        // The outline adds to the width on both sides but not to the height; an empty text stays
        // without width.
        if (!_text.empty()) _naturalSize->x += 2 * _style.outlineWidth;
    }
    return *_naturalSize;
}

float TextBlock::HeightForWidth(float width) {
    if (!_style.wrap || _style.size <= 0) return NaturalSize().y;
    TextLayout& layout = Shaped();
    // Remembers one width only, so asking for two in turn breaks the lines each time.
    if (!_wrappedSize || _wrappedSize->x != width) {
        _wrappedSize = {width, layout.BreakLines(RoomInEms({width, 0}, _style.size, _style).x).size.y * _style.size};
    }
    return _wrappedSize->y;
}

bool TextBlock::Fits(const Rect& rect) {
    Place(rect);
    return _fits || _text.empty();
}

float TextBlock::FittedSize(const Rect& rect) {
    Place(rect);
    return _style.size * _fittedScale;
}

std::span<const GlyphQuad> TextBlock::Glyphs(const Rect& rect) {
    Place(rect);
    return _quads;
}

Vec2 TextBlock::CaretPosition(const Rect& rect, std::size_t index) {
    Place(rect);
    // An index past the end gives the last caret.
    return _carets.empty() ? rect.Center() : _carets[std::min(index, _carets.size() - 1)];
}

void TextBlock::Place(const Rect& rect) {
    TextLayout& layout = Shaped();
    // Must follow Shaped, which forgets the placement when the text has changed.
    if (_placedIn == rect) return;
    _placedIn = rect;
    _quads.clear();
    if (_style.size <= 0) return;

    TextLayout::Extent extent;
    const auto fitsAt = [&](float size) {
        const Vec2 room = RoomInEms(rect.size, size, _style);
        extent = layout.BreakLines(_style.wrap ? room.x : kUnbounded);
        return !extent.brokeWord && extent.size.x <= room.x && extent.tightHeight <= room.y;
    };
    float size = _style.size;
    _fits = fitsAt(size);
    // Halves the range between a size taken as the lower bound and one that is too large. With 40
    // and a least size of 20 it tries 30, then 35 if that fits or 25 if not. If nothing fits, the
    // least size is used and `_fits` stays false.
    if (!_fits && _style.minSize > 0 && _style.minSize < size) {
        float tooLarge = std::exchange(size, _style.minSize);
        for (int step = 0; step < kShrinkSteps; ++step) {
            const float middle = (size + tooLarge) / 2;
            (fitsAt(middle) ? size : tooLarge) = middle;
        }
        // The last try may have been a size that was too large, so the lines are broken again for
        // the chosen one; `extent` must match it below.
        _fits = fitsAt(size);
    }
    _fittedScale = size / _style.size;

    const Vec2 anchorPoint = AnchorOf(_style);
    const Rect inner = rect.Inset(Insets::Symmetric(_style.outlineWidth * _fittedScale, 0));
    // The same fraction of the text and of the rectangle meet: a centred text 60 wide in 100
    // starts at 20, and one 120 wide overhangs by 10 on each side.
    const Rect bounds{inner.At(anchorPoint) - extent.size * size * anchorPoint, extent.size * size};
    layout.Place(bounds, size, _style.align, _quads, _carets);
    // Runs once per placement, not per drawing, and changes only the quads; the carets stay where
    // the layout put them.
    if (_modifier) _modifier(_quads, bounds);
}

void TextBlock::Draw(Painter& painter, const Rect& rect, Color color) {
    if (color.a <= 0 || GetText().empty()) return;
    Place(rect);
    const auto faded = [&](Color layer) { return layer.WithAlpha(layer.a * color.a); };
    // The layers behind fade sooner, or they would show through the fading letters as mud.
    const float opacity = Clamp01(color.a * painter.Alpha());
    // At half opacity an opaque outline is drawn at 0.5 * 0.5 = 0.25, while the letters are at
    // 0.5.
    const auto behind = [&](Color layer) { return faded(layer.WithAlpha(layer.a * opacity)); };
    const float outline = _style.outlineWidth * _fittedScale;
    // Layer by layer and not glyph by glyph, so that no outline covers the letter before it.
    if (_style.shadowOffset != Vec2()) {
        DrawLayer(painter, _quads, outline, _style.shadowOffset * _fittedScale,
                  [&](const GlyphQuad&) { return behind(_style.shadowColor); });
    }
    if (outline > 0)
        DrawLayer(painter, _quads, outline, {}, [&](const GlyphQuad&) { return behind(_style.outlineColor); });
    // The letters come last, over shadow and outline. A colour from a tag keeps its own hue and
    // takes only the label's alpha.
    DrawLayer(painter, _quads, 0, {}, [&](const GlyphQuad& quad) { return quad.color ? faded(*quad.color) : color; });
}

}  // namespace od
