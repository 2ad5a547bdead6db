#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/node.hpp"

namespace od {

class Camera;

/// Shows the combo count above a merge.
class MergePieceComboRenderer final : public Component {
public:
    explicit MergePieceComboRenderer(Camera& /*camera*/) {}

    bool IsPlaying() const { return false; }
    void SetInitialPosition(Vec2 /*point*/) {}
    void ChangeColor(Color /*color*/) {}
};

}  // namespace od
