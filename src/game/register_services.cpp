#include "engine/scene/engine.hpp"
#include "game/game_options.hpp"
#include "game/registration.hpp"

namespace od {

void RegisterServices([[maybe_unused]] const GameOptions& options) {
    // Modules end in the reverse of this order.
}

}  // namespace od
