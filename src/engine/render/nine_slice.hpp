#pragma once

#include "engine/render/mesh.hpp"
#include "engine/render/sprite.hpp"

namespace od {

/// Adds white quads that fill `rect` with the sprite, its `Border()` drawn `borderScale` times its own size and the
/// rest stretched. Where the borders do not fit, all four shrink alike, so that round corners stay round.
/// Draw the mesh with a `spriteSize` of `sprite.Size() * NineSliceScale(...)`.
void AddNineSlice(Mesh& mesh, Sprite sprite, const Rect& rect, float borderScale);

/// `borderScale`, lowered as far as the borders need to fit into `size`.
float NineSliceScale(Sprite sprite, Vec2 size, float borderScale);

}  // namespace od
