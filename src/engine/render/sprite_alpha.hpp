#pragma once

#include "engine/render/sprite.hpp"

namespace od {

/// How opaque a sprite is at a point, (0, 0) being its lower left corner; 1 when it has no pixels to read. The first
/// call for a sprite rasterises it and keeps the pixels. Main thread only.
float SpriteAlphaAt(Sprite sprite, Vec2 uv);

}  // namespace od
