/*
 * Adds three stretched containers for reward animations under the frame's `AnimationLayer` node,
 * which the frame must have set by then.
 */
#include "ui/framework/screens/ui_frame_helper.hpp"

namespace od {

void UIFrameHelper::OnCreate() {
    Node& layer = _frame->ParaLayer(PanelPriority::AnimationLayer);
    _goldAnimContainer = layer.AddChild("GoldAnimContainer").Stretch();
    _healthAnimContainer = layer.AddChild("HealthAnimContainer").Stretch();
    _skipItTicketAnimContainer = layer.AddChild("SkipItAnimContainer").Stretch();
}

}  // namespace od
