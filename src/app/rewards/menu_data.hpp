#pragma once

#include "app/rewards/reward_data.hpp"
#include "engine/core/math.hpp"

namespace od {

/// What a reward animation in the menu is handed. Features derive their own kinds.
struct MenuData {
    MenuOperationType menuOperationType;
    /// The screen point it starts from; zero for none.
    Vec2 position;

    explicit MenuData(MenuOperationType operation, Vec2 from = {}) : menuOperationType(operation), position(from) {}
    virtual ~MenuData() = default;
};

struct MenuRewardData : MenuData {
    AnyRewardData rewardData;

    MenuRewardData(MenuOperationType operation, const AnyRewardData& reward, Vec2 from = {})
        : MenuData(operation, from), rewardData(reward) {}
};

struct HudMenuRewardData : MenuRewardData {
    using MenuRewardData::MenuRewardData;
};

struct GoldMenuRewardData : HudMenuRewardData {
    using HudMenuRewardData::HudMenuRewardData;
};

struct HealthMenuRewardData : HudMenuRewardData {
    using HudMenuRewardData::HudMenuRewardData;
};

struct MenuProgressData : MenuData {
    int amount;

    MenuProgressData(MenuOperationType operation, int count, Vec2 from = {})
        : MenuData(operation, from), amount(count) {}
};

struct ChestMenuRewardData : MenuProgressData {
    using MenuProgressData::MenuProgressData;
};

}  // namespace od
