#include "app/localization/global_localization_parameters.hpp"
#include "game/registration.hpp"

namespace od {

void RegisterTextParameters([[maybe_unused]] GlobalLocalizationParameters& parameters) {}

}  // namespace od
