/*
 * Holds the booster that a popup is to offer and the amount of it; without arguments the amount is
 * zero.
 */
#pragma once

#include "app/items/booster.hpp"
#include "ui/framework/screens/screen_properties.hpp"

namespace od {

struct BuyBoosterPopupProperties : WindowProperties {
    explicit BuyBoosterPopupProperties(Booster kind = {}, int amount = 0)
        : booster(kind), boosterRewardAmount(amount) {}

    Booster booster;
    int boosterRewardAmount;
};

}  // namespace od
