#pragma once

#include <memory>

#include "engine/haptics/haptics.hpp"

namespace od {

/// The first device that SDL can make rumble: a phone's vibrator or a game pad.
std::unique_ptr<IHapticMotor> MakeSdlHapticMotor();

}  // namespace od
