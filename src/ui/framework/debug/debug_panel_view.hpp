#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/scene/node.hpp"

namespace od {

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
    /// A row with a value between two buttons. `step` changes the value by -1, 0 or 1 steps and answers its text.
    void AddStepper(Node& panel, const std::string& name, float y, std::string caption,
                    const std::function<std::string(int steps)>& step);
    Routine FlashErrorMark();

    Handle<Node> _sheet;
    Handle<Node> _errorMark;
    RoutineHandle _errorFlash;
    std::size_t _errorsSeen = 0;
    int _cornerTaps = 0;
    double _lastTapTime = 0;
};

}  // namespace od
