#include "game/registration.hpp"

namespace od {

void RegisterRemoteConfigs() {}

}  // namespace od
