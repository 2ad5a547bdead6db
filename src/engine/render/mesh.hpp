#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

namespace od {

struct Vertex {
    Vec2 position;
    Color32 color;
    /// The point of the sprite, (0, 0) being its lower left corner and (1, 1) its upper right.
    Vec2 uv;
};

/// Triangles in a node's own space. Clearing keeps the memory, so rebuilding one allocates nothing.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    /// Corners in the order lower left, upper left, upper right, lower right.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        const int first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first + 2, first + 3, first);
    }
    void AddQuad(const Rect& rect, Color32 color, const Rect& uv = {{0, 0}, {1, 1}}) {
        const auto corner = [&](Vec2 at) { return Vertex{rect.At(at), color, uv.At(at)}; };
        AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
    }
};

}  // namespace od
