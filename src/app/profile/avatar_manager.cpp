/*
 * Serves avatar sprites from one list that is loaded on first use and shared by all the lookups. A
 * database that cannot be read counts as an empty list, so the lookups then log an error and
 * return an empty sprite instead of throwing.
 */
#include "app/profile/avatar_manager.hpp"

#include <vector>

#include "engine/core/data.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/engine.hpp"

namespace od {
namespace {

std::vector<Sprite> LoadAvatars() {
    try {
        return Data::Load("AvatarDatabase")["avatarSprites"].As<std::vector<Sprite>>();
    } catch (const DataError& error) {
        Log::Warning(
            "File not found at : Assets/Resources/AvatarDatabase.asset - Please create Avatar Database from top menu "
            "(Qorvane -> Generic Utilities -> Create Avatar Database). ({})",
            error.what());
        return {};
    }
}

const std::vector<Sprite>& Avatars() {
    // Loaded once per run. A failed load is kept as well, so its warning appears once and the file
    // is not tried again.
    static const std::vector<Sprite> avatars = LoadAvatars();
    return avatars;
}

}  // namespace

int AvatarManager::GetAvatarSpriteCount() {
    return static_cast<int>(Avatars().size());
}

Sprite AvatarManager::GetAvatarSprite(int index) {
    if (index >= 0 && index < GetAvatarSpriteCount()) return Avatars()[static_cast<std::size_t>(index)];
    Log::Error(R"("{}" is outside the "avatarSprites" length.)", index);
    return {};
}

Sprite AvatarManager::GetRandomAvatarSprite() {
    if (!Avatars().empty()) return Rng().Pick(Avatars());
    Log::Error(R"("avatarSprites" is empty. Please add sprite at Assets/Resources/AvatarDatabase.asset.)");
    return {};
}

}  // namespace od
