#pragma once

#include "ui/framework/screens/window_controller.hpp"

namespace od {

class GameplayWindow final : public AWindowController<> {};

}  // namespace od
