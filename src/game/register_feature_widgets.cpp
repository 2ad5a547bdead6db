#include "game/registration.hpp"
#include "ui/screens/gameplay/gameplay_window.hpp"
#include "ui/screens/menu/menu_window.hpp"

namespace od {

void RegisterFeatureWidgets([[maybe_unused]] MenuWindow& menu, [[maybe_unused]] GameplayWindow& level) {
    // The menu's left column, from the top; four at most.

    // Its right column.

    // Its event bar and its store page.

    // A level's offer buttons and banners.
}

}  // namespace od
