#pragma once

#include "ui/framework/screens/screen_controller.hpp"

namespace od {

/// A screen of the panel layer, where any number show side by side.
class PanelController : public AUIScreenController {
public:
    /// That of its last properties, or else its own.
    PanelPriority Priority() const {
        const auto* given = static_cast<const PanelProperties*>(StoredProperties());
        return given ? given->priority : _priority;
    }

protected:
    /// For `OnCreate`.
    void SetPriority(PanelPriority priority) { _priority = priority; }

private:
    PanelPriority _priority = PanelPriority::None;
};

template <std::derived_from<PanelProperties> TProps = PanelProperties>
class APanelController : public WithProperties<PanelController, TProps> {};

}  // namespace od
