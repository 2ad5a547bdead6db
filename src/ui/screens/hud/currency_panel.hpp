#pragma once

#include "ui/framework/screens/panel_controller.hpp"

namespace od {

/// The row of gold, lives and tickets along the top of the menu and of a level.
class CurrencyPanel final : public APanelController<> {
public:
    /// Keeps the counters in view over a popup that covers the window; up there they take no touches.
    void SetAbovePopups(bool above);

    void OnCreate() override;
};

}  // namespace od
