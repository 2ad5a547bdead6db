#pragma once

#include <string_view>

#include "engine/scene/component.hpp"

namespace od {

/// Activates the debug panel on an install that no live store made, for an administrator, and on any backend other
/// than the production one.
class SRActivityController final : public Component {
public:
    void OnCreate() override;

    static bool IsDevelopmentInstall(std::string_view storeName);
};

}  // namespace od
