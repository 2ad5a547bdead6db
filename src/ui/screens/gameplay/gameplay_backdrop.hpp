#pragma once

#include "engine/scene/node.hpp"

namespace od {

/// The orchard across `parent`, by day or at dusk as the player's dark mode says.
Node& AddOrchardBackdrop(Node& parent);

/// The orchard behind the board, on a canvas of its own below the board's camera. It is drawn only during a level; the
/// menu brings its own.
class GameplayBackdrop final : public Component {
public:
    void OnCreate() override;
};

}  // namespace od
