#pragma once

#include "engine/render/sprite.hpp"

namespace od {

/// The faces of the player and the bots, from assets/data/AvatarDatabase.json. Saves hold indices into it, so new ones
/// go at its end.
class AvatarManager {
public:
    static int GetAvatarSpriteCount();
    /// Logs an error and answers no sprite for an index outside the list.
    static Sprite GetAvatarSprite(int index);
    static Sprite GetRandomAvatarSprite();
};

}  // namespace od
