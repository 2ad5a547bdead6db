#include "game/registration.hpp"

namespace od {

void RegisterSaves() {}

}  // namespace od
