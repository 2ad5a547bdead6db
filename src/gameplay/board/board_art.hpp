#pragma once

#include "engine/render/sprite_renderer.hpp"
#include "gameplay/board/board_layout.hpp"

namespace od {

/// A child that shows a picture from `assets/art/board/` at its true size, with `pivot` at `position`.
inline SpriteRenderer& AddBoardArt(Node& parent, Sprite sprite, Vec2 position, int order,
                                   Vec2 pivot = anchor::kCenter) {
    Node& node = parent.AddChild(sprite.Id()).SetLocalPosition(position);
    auto& renderer = node.Add<SpriteRenderer>(sprite, sprite.Size() / board_layout::kArtPixelsPerUnit, order);
    renderer.SetPivot(pivot);
    return renderer;
}

}  // namespace od
