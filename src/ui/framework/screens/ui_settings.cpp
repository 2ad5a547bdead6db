/*
 * Creates the UI frame and fills it by running the stored creators in order.
 */
#include "ui/framework/screens/ui_settings.hpp"

namespace od {

UIFrame& UISettings::CreateUIInstance(Node& parent) const {
    auto& frame = parent.AddChild("UIFrame").Add<UIFrame>();
    for (const auto& create : _screensToRegister) create(frame);
    return frame;
}

}  // namespace od
