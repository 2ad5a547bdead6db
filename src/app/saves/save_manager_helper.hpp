#pragma once

#include "engine/scene/component.hpp"

namespace od {

/// Saves each class that announced a change once, at the end of that frame, with everything else the frame saved in
/// one transaction.
class SaveManagerHelper final : public Component {
public:
    void OnCreate() override;
};

}  // namespace od
