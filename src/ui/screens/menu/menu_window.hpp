#pragma once

#include "ui/framework/screens/window_controller.hpp"

namespace od {

class MenuWindow final : public AWindowController<> {
public:
    void OnCreate() override;
};

}  // namespace od
