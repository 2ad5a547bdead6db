#pragma once

#include "engine/core/math.hpp"

namespace od {

/// The size of the picture. A viewport point is a fraction of it: x from the left, y from the bottom.
class Display {
public:
    Vec2 PixelSize() const { return _pixelSize; }
    void SetPixelSize(Vec2 size) { _pixelSize = {std::max(size.x, 1.0f), std::max(size.y, 1.0f)}; }
    /// Width over height.
    float Aspect() const { return _pixelSize.x / _pixelSize.y; }

private:
    Vec2 _pixelSize{540, 960};
};

}  // namespace od
