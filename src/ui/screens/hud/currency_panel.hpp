#pragma once

#include "ui/framework/screens/panel_controller.hpp"

namespace od {

class CurrencyPanel final : public APanelController<> {};

}  // namespace od
