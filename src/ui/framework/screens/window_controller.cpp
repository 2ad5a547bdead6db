/*
 * Lets the properties given at a show replace the window's own flags.
 */
#include "ui/framework/screens/window_controller.hpp"

namespace od {

void WindowController::SetProperties(ScreenPropertiesPtr properties) {
    const auto& given = static_cast<const WindowProperties&>(*properties);
    // The replaced flags stay for later shows as well.
    if (given.suppressTemplateProperties) _flags = given;
    AUIScreenController::SetProperties(std::move(properties));
}

}  // namespace od
