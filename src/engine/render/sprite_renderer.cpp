/*
 * Draws a node's sprite as one stretched rectangle or, with a border scale above 0, as a
 * nine-slice mesh rebuilt on each draw.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/render/nine_slice.hpp"

namespace od {

Affine SpriteRenderer::MirroredToWorld() const {
    // The mirror applies before the node's transform, so the flip is about the local origin, where
    // the pivot lies.
    return GetNode().LocalToWorld() * Affine{.xAxis = {_mirror.x, 0}, .yAxis = {0, _mirror.y}};
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!_sprite && !_plain) return;
    if (_mirror != Vec2(1, 1)) painter.SetTransform(MirroredToWorld());
    if (_borderScale <= 0) return painter.DrawSprite(_sprite, LocalRect(), GetColor(), _blend);

    _mesh.Clear();
    AddNineSlice(_mesh, _sprite, LocalRect(), _borderScale);
    const Vec2 spriteSize = _sprite.Size() * NineSliceScale(_sprite, Size(), _borderScale);
    painter.DrawMesh(_mesh, _sprite, spriteSize, GetColor(), _blend);
}

}  // namespace od
