#pragma once

#include <cstddef>

#include "engine/scene/node.hpp"

namespace od {

class Text;
struct PointerInput;

/// Shows the `DebugPanel` on a canvas of its own. While the panel is activated, three quick taps in the window's very
/// top left corner open it, and a mark appears there for a moment when an error is logged.
class DebugPanelView final : public Component {
public:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void OnPointer(const PointerInput& pointer);
    void SetVisible(bool visible);
    void BuildSheet();
    void ChangeRewardAmount(int change);
    Routine FlashErrorMark();

    Handle<Node> _sheet;
    Handle<Node> _errorMark;
    Handle<Text> _rewardAmountText;
    RoutineHandle _errorFlash;
    std::size_t _errorsSeen = 0;
    int _cornerTaps = 0;
    double _lastTapTime = 0;
};

}  // namespace od
