/*
 * Decides when to signal that the player should make a profile, and stores the one made. Two saved
 * flags drive it: reaching the level sets the first and signals, and each later loading signals
 * again while the first is set without the second. `SaveProfile` sets both, which ends the asking.
 */
#include "app/profile/profile_creation_manager.hpp"

#include <utility>

#include "app/profile/profile_save_data.hpp"
#include "app/saves/global_save_data.hpp"
#include "sdk/core/save/save_manager.hpp"

namespace od {

using Configs = ProfileCreationRemoteConfigs;

void ProfileCreationManager::OnEnable() {
    WhileEnabled().Listen(GlobalSaveData::Level.PropertyChanged, &OnLevelChanged);
}

void ProfileCreationManager::OnRemoteConfigLoaded() {
    const bool isUnanswered = ProfileCreationSaveData::IsProfileCreationActivated && !IsProfileCreated();
    if (Configs::AutoProfileCreatePopupAvailable && isUnanswered) Send<ProfileCreationActivated>();
}

void ProfileCreationManager::OnLevelChanged() {
    if (!Configs::AutoProfileCreatePopupAvailable || ProfileCreationSaveData::IsProfileCreationActivated) return;
    // With a threshold of 5, level 4 stops here, while 5 or anything above it passes, so a level
    // that jumps past the threshold still counts.
    if (GlobalSaveData::Level.Amount() < Configs::ProfileCreateActivationLevelCount) return;
    // Set before the signal, so a level change caused by a handler does not signal again.
    ProfileCreationSaveData::IsProfileCreationActivated = true;
    Send<ProfileCreationActivated>();
    sdk::SaveManager::SaveClass<ProfileCreationSaveData>();
}

int ProfileCreationManager::AvatarIndex() const {
    return ProfileSaveData::playerSpriteIndex;
}

std::string ProfileCreationManager::PlayerName() const {
    return ProfileSaveData::GetPlayerName();
}

bool ProfileCreationManager::IsProfileCreated() const {
    return ProfileSaveData::isProfileCreated;
}

void ProfileCreationManager::SaveProfile(int avatarIndex, std::string name) {
    ProfileSaveData::isProfileCreated = true;
    ProfileSaveData::playerName = std::move(name);
    ProfileSaveData::playerSpriteIndex = avatarIndex;
    // A profile made before the level is reached counts as asked for, which keeps `OnLevelChanged`
    // quiet later.
    if (!ProfileCreationSaveData::IsProfileCreationActivated) {
        ProfileCreationSaveData::IsProfileCreationActivated = true;
        sdk::SaveManager::SaveClass<ProfileCreationSaveData>();
    }
    sdk::SaveManager::SaveClass<ProfileSaveData>();
    OnProfileSaved.Raise();
}

}  // namespace od
