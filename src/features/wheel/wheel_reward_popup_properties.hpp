/*
 * Carries the won slice to WheelRewardPopup; without an argument it is a common slice of 0 gold.
 */
#pragma once

#include "features/wheel/wheel_piece_save_item.hpp"
#include "ui/framework/screens/screen_properties.hpp"

namespace od {

struct WheelRewardPopupProperties : WindowProperties {
    explicit WheelRewardPopupProperties(WheelPieceSaveItem piece = {}) : reward(piece) {}

    WheelPieceSaveItem reward;
};

}  // namespace od
