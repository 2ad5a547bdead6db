#pragma once

#include <vector>

#include "engine/tween/tween.hpp"

namespace od {

class GamePiece;
class SpriteRenderer;

/// The warning line at the top of the box: unseen over a low pile, then yellow, then red.
class FinishLineController final : public Component {
public:
    void OnCreate() override;

    /// Moves to another box, in world heights, and stays as it looks.
    void Initialize(float lineY, float boxPositionY);
    /// Fades to the warning that the pile calls for, and says whether clearing is to be offered.
    void FinishLineControl(const std::vector<GamePiece*>& pieces);

private:
    Handle<SpriteRenderer> _line;
    Tween _fade;
    float _boxPositionY = 0;
};

}  // namespace od
