#include "gameplay/boosters/booster_data.hpp"

#include <algorithm>

#include "engine/core/data.hpp"
#include "engine/core/strings.hpp"

namespace od {
namespace {

template <class T>
T ReadInAnyCase(const Data& object, std::string_view key) {
    for (const auto& [name, value] : object.Members()) {
        if (ToLower(name) == ToLower(key) && !value.IsNull()) return value.template As<T>();
    }
    return {};
}

}  // namespace

BoosterData BoosterData::Read(const Data& data) {
    return {.specs = {.booster = data["booster"].As<Booster>(),
                      .blackScreenMode = data.Or("blackScreenMode", BlackScreenMode::None),
                      .isDescriptionAvailableInGameScreen = data.Or("isDescriptionAvailableInGameScreen", true)},
            .effectsBoard = data.Or("effectsBoard", false),
            .description = data.Or("description", BoosterData().description)};
}

BoosterConfigData BoosterConfigData::Read(const Data& data) {
    return {.booster = ReadInAnyCase<Booster>(data, "booster"),
            .goldPrice = ReadInAnyCase<int>(data, "goldPrice"),
            .rewardCount = ReadInAnyCase<int>(data, "rewardCount"),
            .rewardType = ReadInAnyCase<UnlockTargetType>(data, "rewardType")};
}

BoosterSystemConfig BoosterSystemConfig::Read(const Data& data) {
    return {ReadInAnyCase<std::vector<BoosterConfigData>>(data, "boosterList")};
}

std::optional<BoosterConfigData> BoosterSystemConfig::GetConfigData(Booster booster) const {
    const auto found = std::ranges::find(boosterList, booster, &BoosterConfigData::booster);
    return found == boosterList.end() ? std::nullopt : std::optional(*found);
}

}  // namespace od
