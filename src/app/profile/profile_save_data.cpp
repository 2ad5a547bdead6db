#include "app/profile/profile_save_data.hpp"

#include "app/localization/localization_helper.hpp"
#include "engine/locale/localization.hpp"
#include "engine/scene/engine.hpp"

namespace od {
namespace {

constexpr std::string_view kDefaultNameTerm = "ProfileInfo/PlayerName";

}  // namespace

std::string ProfileSaveData::GetPlayerName() {
    // A kept default, in whichever language it was kept, reads like no name at all: in the language of the moment.
    const bool isDefault = playerName->empty() || Use<Localization>().IsTranslationOf(kDefaultNameTerm, *playerName);
    return isDefault ? LocalizationHelper::GetTranslation(kDefaultNameTerm) : *playerName;
}

}  // namespace od
