#pragma once

#include "ui/framework/screens/panel_controller.hpp"

namespace od {

/// The row of gold, lives and tickets along the top of the menu and of a level.
class CurrencyPanel final : public APanelController<> {
public:
    void OnCreate() override;
};

}  // namespace od
