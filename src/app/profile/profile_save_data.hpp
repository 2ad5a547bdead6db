#pragma once

#include <string>

#include "app/saves/auto_save_data.hpp"

namespace od {

struct ProfileSaveData : AAutoSaveData<ProfileSaveData> {
    static inline Auto<bool> isProfileCreated = false;
    static inline Auto<std::string> playerName;
    static inline Auto<int> playerSpriteIndex = 0;

    OD_SAVE_CLASS("Game.SaveSystem.ProfileSaveData", Local, isProfileCreated, playerName, playerSpriteIndex);

    /// The stored name, or the default name in the current language when none is stored or the stored one is the
    /// default name in some language.
    static std::string GetPlayerName();
};

struct ProfileCreationSaveData : AAutoSaveData<ProfileCreationSaveData> {
    /// The player has been asked for a profile, or has made one unasked.
    static inline Auto<bool> IsProfileCreationActivated = false;

    OD_SAVE_CLASS("ProfileCreationSaveData", Local, IsProfileCreationActivated);
};

}  // namespace od
