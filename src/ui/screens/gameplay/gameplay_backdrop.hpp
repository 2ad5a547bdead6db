#pragma once

#include "engine/scene/node.hpp"

namespace od {

/// The orchard behind the board, on a canvas of its own below the board's camera.
class GameplayBackdrop final : public Component {
public:
    void OnCreate() override;
};

}  // namespace od
