/*
 * Rebuilds the line's mesh at each draw, walking the segments with a running distance from the
 * first point. That distance places the dashes and picks the gradient's colours, so both carry on
 * across corners.
 */
#include "engine/render/line_renderer.hpp"

namespace od {

void LineRenderer::Draw(Painter& painter) {
    float total = 0;
    for (std::size_t index = 1; index < _points.size(); ++index) total += Distance(_points[index - 1], _points[index]);
    // Written this way round, the test also stops a NaN length.
    if (!(total > 0)) return;

    const bool dashed = _dashes.length > 0;
    _mesh.Clear();
    float start = 0;
    for (std::size_t index = 1; index < _points.size(); ++index) {
        const Vec2 step = _points[index] - _points[index - 1];
        const Segment segment{_points[index - 1], step.Normalized(), start, step.Length()};
        dashed ? AddDashes(segment, total) : AddSolid(segment, total);
        start += segment.length;
    }
    if (_worldSpace) painter.SetTransform({});
    painter.DrawMesh(_mesh, dashed ? _dashes.sprite : Sprite(), {_dashes.length, _width}, GetColor());
}

void LineRenderer::AddSolid(const Segment& segment, float total) {
    float begin = segment.start;
    const float end = segment.start + segment.length;
    for (const Gradient::Key& key : _gradient.keys) {
        const float cut = key.time * total;
        if (cut <= begin || cut >= end) continue;
        AddPiece(segment, begin, cut, total);
        begin = cut;
    }
    AddPiece(segment, begin, end, total);
}

void LineRenderer::AddDashes(const Segment& segment, float total) {
    constexpr float kMostDashes = 2000;
    // The second bound limits the number of dashes on a long line with tiny ones.
    const float period = std::max(_dashes.length + std::max(_dashes.gap, 0.0f), total / kMostDashes);
    // Starts at the first dash that begins in this segment: with a period of 0.3, a segment from 1
    // to 2 gets dashes at 1.2, 1.5 and 1.8. A dash that reaches past the corner runs straight on.
    for (float dash = std::ceil(segment.start / period); dash * period < segment.start + segment.length; ++dash) {
        const float begin = dash * period;
        const float end = begin + _dashes.length;
        // A plain dash is cut off at the line's end; a picture would be squashed, so it is left out.
        if (end <= total || !_dashes.sprite) AddPiece(segment, begin, std::min(end, total), total);
    }
}

void LineRenderer::AddPiece(const Segment& segment, float begin, float end, float total) {
    // The direction turned a quarter to the left; `uv.y` from 0 to 1 then spans half the width on
    // either side.
    const Vec2 across = Vec2(-segment.direction.y, segment.direction.x) * _width;
    const auto corner = [&](float distance, Vec2 uv) {
        const Vec2 position = segment.from + segment.direction * (distance - segment.start) + across * (uv.y - 0.5f);
        return Vertex{position, Color32::From(_gradient.Evaluate(distance / total)), uv};
    };
    _mesh.AddQuad(corner(begin, {0, 0}), corner(begin, {0, 1}), corner(end, {1, 1}), corner(end, {1, 0}));
}

}  // namespace od
