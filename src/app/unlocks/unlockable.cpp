#include "app/unlocks/unlockable.hpp"

#include "app/common/nullable_json_parser.hpp"

namespace od {

UnlockCondition UnlockCondition::Read(const Data& data) {
    return {data.Or("type", UnlockConditionType::Level), data.Or("count", 0)};
}

UnlockConditionsToBeAnded UnlockConditionsToBeAnded::Read(const Data& data) {
    return {data["and"].As<std::vector<UnlockCondition>>()};
}

UnlockConditionsToBeOrd UnlockConditionsToBeOrd::Read(const Data& data) {
    return {data["or"].As<std::vector<UnlockConditionsToBeAnded>>()};
}

std::optional<UnlockConditionsToBeOrd> UnlockConditionsToBeOrd::FromJson(std::string_view text) {
    return NullableJsonParser<UnlockConditionsToBeOrd>::Parse(text, "unlock conditions");
}

}  // namespace od
