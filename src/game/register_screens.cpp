#include "engine/scene/node.hpp"
#include "game/registration.hpp"

namespace od {

void RegisterScreens([[maybe_unused]] Node& root) {}

}  // namespace od
