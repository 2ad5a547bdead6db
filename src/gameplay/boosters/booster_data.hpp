#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/items/booster.hpp"
#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

class Data;

struct BoosterSystemRemoteConfig {
    /// What the offer to buy a booster gives, and its price. An offer of no booster would take the price for nothing.
    OD_REMOTE_KEY_WITHIN(int, RewardedBoosterAmount, 1, sdk::kNoMost, 1);
    OD_REMOTE_KEY(int, AddBoosterGoldPrice, 50);
    /// A `BoosterSystemConfig`, in place of assets/data/boosters/BoosterSystemDefaults.json.
    OD_REMOTE_KEY(std::string, BoosterSystemConfigJson);
};

/// What stays lit while a booster waits for its target: all of the board, its pieces, or the box without them.
OD_ENUM(BlackScreenMode, None = 0, All = 1, Filled = 2, Empty = 3);

OD_ENUM(UnlockTargetType, None = 0, Gold = 1, Point = 2, Star = 3, Chest = 4, IAP = 5, Level = 6, TotalScore = 7);

/// What listeners are told about a booster.
struct BoosterSpecs {
    Booster booster = Booster::None;
    BlackScreenMode blackScreenMode = BlackScreenMode::None;
    bool isDescriptionAvailableInGameScreen = true;
    /// In gold; 0 when the configuration does not list the kind.
    int price = 0;
};

/// One entry of assets/data/boosters/BoosterDataMap.json.
struct BoosterData {
    BoosterSpecs specs;
    bool effectsBoard = false;
    /// The term that tells the player what to do with it.
    std::string description = "description";

    static BoosterData Read(const Data& data);
};

struct BoosterConfigData {
    Booster booster = Booster::None;
    int goldPrice = 0;
    int rewardCount = 0;
    UnlockTargetType rewardType = UnlockTargetType::None;

    static BoosterConfigData Read(const Data& data);
};

/// Read from JSON whose keys may be in any letter case.
struct BoosterSystemConfig {
    std::vector<BoosterConfigData> boosterList;

    /// The first entry of that kind.
    std::optional<BoosterConfigData> GetConfigData(Booster booster) const;

    static BoosterSystemConfig Read(const Data& data);
};

}  // namespace od
