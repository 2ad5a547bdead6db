#include "game/registration.hpp"

namespace od {

void RegisterPlatforms() {}

}  // namespace od
