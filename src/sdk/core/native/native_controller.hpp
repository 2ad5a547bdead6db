#pragma once

#include "engine/scene/scope.hpp"

namespace od::sdk {

/// What the SDK asks of the device's own interface.
class NativeController final : public Scope {
public:
    /// Asks the store for its rating prompt and returns at once. A failure is logged.
    void ShowRateUsPopup();
};

}  // namespace od::sdk
