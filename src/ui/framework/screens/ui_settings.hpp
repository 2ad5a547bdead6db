#pragma once

#include <functional>
#include <vector>

#include "ui/framework/screens/ui_frame.hpp"

namespace od {

/// The list of the game's screens, which are created in this order.
class UISettings {
public:
    template <std::derived_from<AUIScreenController> Screen, class... Args>
    void Add(ScreenId id, Args... args) {
        _screensToRegister.push_back([id, args...](UIFrame& frame) { frame.CreateScreen<Screen>(id, args...); });
    }

    /// Makes the frame under `parent`, with every screen.
    UIFrame& CreateUIInstance(Node& parent) const;

private:
    std::vector<std::function<void(UIFrame&)>> _screensToRegister;
};

}  // namespace od
