#pragma once

#include <string>

#include "app/manager.hpp"
#include "engine/scene/component.hpp"
#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

struct ProfileCreationRemoteConfigs {
    OD_REMOTE_KEY(bool, AutoProfileCreatePopupAvailable, false);
    OD_REMOTE_KEY(int, ProfileCreateActivationLevelCount, 5);
};

/// Keeps the player's name and avatar, and asks for them at a certain level and then after every loading until they
/// are given.
class ProfileCreationManager final : public Component, public IManager {
public:
    void OnEnable() override;
    void OnRemoteConfigLoaded() override;

    int AvatarIndex() const;
    std::string PlayerName() const;
    bool IsProfileCreated() const;
    void SaveProfile(int avatarIndex, std::string name);

    static inline Event<> OnProfileSaved;

private:
    static void OnLevelChanged();
};

}  // namespace od
