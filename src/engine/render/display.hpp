#pragma once

#include "engine/core/math.hpp"

namespace od {

/// The size of the picture. A viewport point is a fraction of it: x from the left, y from the bottom.
class Display {
public:
    /// What desktops assume of a screen that does not tell.
    static constexpr float kUsualDotsPerInch = 96;

    Vec2 PixelSize() const { return _pixelSize; }
    void SetPixelSize(Vec2 size) { _pixelSize = {std::max(size.x, 1.0f), std::max(size.y, 1.0f)}; }
    /// Width over height.
    float Aspect() const { return _pixelSize.x / _pixelSize.y; }
    /// The picture's pixels in an inch of the screen.
    float DotsPerInch() const { return _dotsPerInch; }
    void SetDotsPerInch(float dots) { _dotsPerInch = dots > 0 ? dots : kUsualDotsPerInch; }

private:
    Vec2 _pixelSize{540, 960};
    float _dotsPerInch = kUsualDotsPerInch;
};

}  // namespace od
