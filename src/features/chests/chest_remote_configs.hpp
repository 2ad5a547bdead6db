#pragma once

#include <string>

#include "app/unlocks/unlockable.hpp"
#include "sdk/core/remote_config/remote_key.hpp"

namespace od {

// The lists and queues have the form of those in assets/data/chests/, which stand while a key is empty.

/// What is in the level and star chests.
struct ChestRemoteConfig {
    OD_REMOTE_KEY(std::string, LevelChestListJson, "");
    OD_REMOTE_KEY(std::string, LevelChestQueueJson, "");
    OD_REMOTE_KEY(std::string, StarChestListJson, "");
    OD_REMOTE_KEY(std::string, StarChestQueueJson, "");
};

struct LevelChestRemoteConfig {
    OD_REMOTE_KEY_CHECKED(std::string, LevelChestEventUnlockConditionsJson, UnlockConditionsToBeOrd::Check,
                          R"({"or":[{"and":[{"type":"0","count":35}]},{"and":[{"type":"1","count":70}]}]})");
    OD_REMOTE_KEY(bool, LevelChestEventAvailable, false);
    OD_REMOTE_KEY(std::string, LevelChestEventListJson, "");
    OD_REMOTE_KEY(std::string, LevelChestEventQueueJson, "");
};

struct StarChestRemoteConfig {
    OD_REMOTE_KEY_CHECKED(std::string, StarChestEventUnlockConditionsJson, UnlockConditionsToBeOrd::Check,
                          R"({"or":[{"and":[{"type":"0","count":20}]},{"and":[{"type":"1","count":40}]}]})");
    OD_REMOTE_KEY(bool, StarChestEventAvailable, false);
    OD_REMOTE_KEY(std::string, StarChestEventListJson, "");
    OD_REMOTE_KEY(std::string, StarChestEventQueueJson, "");
};

}  // namespace od
