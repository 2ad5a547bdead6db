#pragma once

#include "engine/scene/component.hpp"

namespace od {

class WheelManager final : public Component {
public:
    bool Locked() const { return true; }
    bool IsFreeSpinAvailable() const { return false; }
};

}  // namespace od
