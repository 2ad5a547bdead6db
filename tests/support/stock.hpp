#pragma once

#include <fmt/core.h>

#include <cstdlib>

#include "app/saves/global_save_data.hpp"
#include "support/game_test.hpp"

namespace od::test {

/// Brings the player's stock of an item to `amount` by the game's own signals, so that the HUDs follow at once.
/// The test's listeners hear of it as of any other grant or spend.
inline void SetStock(GameTest& game, ConsumableItemType item, int amount) {
    const std::int64_t change = amount - SaveDataExtensions::GetConsumableItem(item).Amount();
    const std::string arguments =
        fmt::format(R"([{{"rewardData": {{"itemType": "{}", "amount": {}}}, "preventAnimation": true}}, {{}}])",
                    EnumName(item), std::abs(change));
    if (change < 0) {
        game.SendSignal("ConsumableConsumed", arguments);
    } else if (change > 0) {
        game.SendSignal("ConsumableEarned", arguments);
        game.SendSignal("ConsumableEarnedGiven", arguments);
    }
    ASSERT_EQ(SaveDataExtensions::GetConsumableItem(item).Amount(), amount);
}

}  // namespace od::test
