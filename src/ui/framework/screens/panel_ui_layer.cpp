/*
 * Places each panel's node under the sub-layer of its priority, once at registration and again
 * when a showing brings another priority.
 */
#include "ui/framework/screens/panel_ui_layer.hpp"

#include "ui/framework/screens/panel_controller.hpp"

namespace od {

Node& PanelUILayer::ParaLayer(PanelPriority priority) const {
    const auto entry = _paraLayers.find(priority);
    return entry == _paraLayers.end() ? GetNode() : *entry->second;
}

bool PanelUILayer::IsPanelVisible(ScreenId id) const {
    const auto* panel = FindScreen(id);
    return panel && panel->IsVisible();
}

void PanelUILayer::ProcessScreenRegister(AUIScreenController& screen, Scope& /*listeners*/) {
    screen.GetNode().SetParent(ParaLayer(dynamic_cast<PanelController&>(screen).Priority()));
}

void PanelUILayer::ShowScreen(AUIScreenController& screen, ScreenPropertiesPtr properties) {
    const auto* given = static_cast<const PanelProperties*>(properties.get());
    // Compared before `Show` stores the new record, as `Priority()` still answers from the last
    // one here. Without a record the panel stays where it is.
    if (given && given->priority != static_cast<PanelController&>(screen).Priority()) {
        screen.GetNode().SetParent(ParaLayer(given->priority));
    }
    screen.Show(std::move(properties));
}

}  // namespace od
