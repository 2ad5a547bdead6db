#pragma once

#include "app/rewards/reward_data.hpp"
#include "ui/framework/screens/screen_properties.hpp"

namespace od {

struct OpeningChestPopupProperties : WindowProperties {
    explicit OpeningChestPopupProperties(ChestType type = ChestType::Small) : chestType(type) {}

    ChestType chestType;
};

}  // namespace od
