#include "app/profile/profile_save_data.hpp"

#include "app/localization/localization_helper.hpp"

namespace od {

std::string ProfileSaveData::GetPlayerName() {
    return playerName->empty() ? LocalizationHelper::GetTranslation("ProfileInfo/PlayerName") : *playerName;
}

}  // namespace od
