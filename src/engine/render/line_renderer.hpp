#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/render/drawable.hpp"
#include "engine/render/painter.hpp"

namespace od {

/// A line through points in its node's space, solid or as a row of dashes or dots.
class LineRenderer final : public Drawable {
public:
    struct Dashes {
        float length = 0;
        float gap = 0;
        /// Drawn for each dash, its width along the line; a circle as long as the line is wide makes dots.
        Sprite sprite;
    };

    explicit LineRenderer(float width = 0.1f, int sortingOrder = 0) : Drawable(sortingOrder), _width(width) {}

    void SetPoints(std::span<const Vec2> points) { _points.assign(points.begin(), points.end()); }
    void SetPoints(std::initializer_list<Vec2> points) { _points = points; }
    /// Takes the points as world positions instead.
    void SetWorldSpace(bool worldSpace) { _worldSpace = worldSpace; }
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    /// From the first point (time 0) to the last (time 1), multiplied by the colour.
    const Gradient& GetGradient() const { return _gradient; }
    void SetGradient(Gradient gradient) { _gradient = std::move(gradient); }
    /// A length of 0 makes the line solid.
    void SetDashes(Dashes dashes) { _dashes = dashes; }

    void Draw(Painter& painter) override;

private:
    /// One straight stretch, `start` being the length of the line before it.
    struct Segment {
        Vec2 from;
        Vec2 direction;
        float start;
        float length;
    };

    void AddSolid(const Segment& segment, float total);
    void AddDashes(const Segment& segment, float total);
    /// Between two distances from the line's first point.
    void AddPiece(const Segment& segment, float begin, float end, float total);

    std::vector<Vec2> _points;
    Gradient _gradient;
    Dashes _dashes;
    float _width;
    bool _worldSpace = false;
    Mesh _mesh;
};

}  // namespace od
