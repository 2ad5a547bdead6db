#pragma once

#include <map>

#include "ui/framework/screens/ui_layer.hpp"

namespace od {

/// Shows panels, each under the sub-layer of its priority or else under the layer's own node.
class PanelUILayer final : public AUILayer {
public:
    void SetParaLayer(PanelPriority priority, Node& parent) { _paraLayers[priority] = parent; }
    Node& ParaLayer(PanelPriority priority) const;
    bool IsPanelVisible(ScreenId id) const;

private:
    void ProcessScreenRegister(AUIScreenController& screen, Scope& listeners) override;
    void ShowScreen(AUIScreenController& screen, ScreenPropertiesPtr properties) override;
    void HideScreen(AUIScreenController& screen, bool animate) override { screen.Hide(animate); }

    std::map<PanelPriority, Handle<Node>> _paraLayers;
};

}  // namespace od
