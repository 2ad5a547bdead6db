// One remote value: as a key of every type, and as each structure that a text key can hold.

#include <map>

#include "app/common/version.hpp"
#include "app/rewards/reward_remote_data.hpp"
#include "app/unlocks/unlockable.hpp"
#include "engine/scene/engine.hpp"
#include "features/chests/chest_data.hpp"
#include "features/daily_rewards/monthly_daily_reward_manager.hpp"
#include "features/piggy_bank/piggy_bank_data.hpp"
#include "features/progressive_event/progressive_event_info.hpp"
#include "features/store/store_product_data.hpp"
#include "features/tournament/tournament_bot_manager.hpp"
#include "features/wheel/wheel_rewards.hpp"
#include "fuzz/harness.hpp"
#include "game/registration.hpp"
#include "gameplay/boosters/booster_data.hpp"
#include "gameplay/stages/stage_unlock_param.hpp"
#include "sdk/core/remote_config/remote_config_registry.hpp"
#include "sdk/managers/iap/iap_info.hpp"
#include "sdk/managers/notifications/quiet_window.hpp"
#include "ui/framework/queues/reward_priorities.hpp"
#include "ui/screens/hud/in_game_notification.hpp"

namespace od::fuzz {
namespace {

// One key stands for each type: `emplace` keeps the first that the registry lists and ignores the
// later ones.
std::map<sdk::RemoteKeyType, sdk::RemoteKey> keyOfEachType;

// A refused text must leave the key as it was just before. An accepted one must be accepted again
// in the form that the key gives back: the second `Assign` is outside the `try`, so a refusal
// there leaves `TryInput` as a fault.
void TryKey(const sdk::RemoteKey& key, std::string_view text) {
    const std::string before = key.Text();
    try {
        key.Assign(text);
    } catch (const std::invalid_argument&) {
        return Require(key.Text() == before);
    }
    key.Assign(key.Text());
}

// Only `DataError` counts as a refusal; another exception passes through and is reported.
template <class T>
std::optional<T> TryAs(const Data& data) {
    try {
        return data.As<T>();
    } catch (const DataError&) {
        return std::nullopt;
    }
}

// The results are dropped, and a type that refuses the data does not keep the next from being
// tried.
template <class... Types>
void TryAsEach(const Data& data) {
    (TryAs<Types>(data), ...);
}

void TryStructures(const Data& data) {
    TryAsEach<UnlockConditionsToBeOrd, RewardPriorities, InGameNotificationPriorities, BoosterSystemConfig,
              PiggyBankRemoteData, MonthlyDailyRewardList, ProgressiveEndlessEventInfoList, DefaultsList<ChestData>,
              DefaultsQueueRepeatConstrained, TournamentRaceBotFactors, TournamentRandomizedFactors,
              std::vector<ChestData>, std::vector<ConsumableRewardData>, std::vector<ConsumableProductData>,
              std::vector<BundleProductData>, std::vector<StageUnlockParam>>(data);
    // Reading is not enough for wheels: a list that was accepted must also get through `Prepare`
    // without an exception.
    if (const auto wheels = TryAs<WheelList>(data)) wheels->Prepare(wheels->Wrap(1));
    // The store's configuration is kept for the next start.
    if (const auto info = TryAs<sdk::IAPInfo>(data)) Data::Parse(info->ToJson(), "the cache").As<sdk::IAPInfo>();
}

std::optional<Data> AsJson(std::string_view text) {
    try {
        return Data::Parse(text, "a remote value");
    } catch (const DataError&) {
        return std::nullopt;
    }
}

}  // namespace

void SetUp() {
    // Must come before the walk over the registry, which picks the keys that `TryInput` works on.
    RegisterRemoteConfigs();
    for (const sdk::RemoteKey& key : Use<sdk::RemoteConfigRegistry>().Keys()) keyOfEachType.emplace(key.Type(), key);
}

void TryInput(std::string_view bytes) {
    // Keys take the raw bytes, whether or not they are JSON; only the structures at the end need
    // text that parses.
    for (const auto& [type, key] : keyOfEachType) TryKey(key, bytes);
    Version::Parse(bytes);
    // Just the start hour comes from the input. The end and the time of day are fixed, and the
    // answer is ignored, as only a crash or an exception matters.
    sdk::IsInsideRestrictTime({.startHour = std::string(bytes), .endHour = "0100"}, DateTime(2027, 3, 4, 10));
    if (const auto data = AsJson(bytes)) TryStructures(*data);
}

}  // namespace od::fuzz
