/*
 * Reads unlock rules from JSON: a list of alternatives, each a list of conditions that must hold
 * together. The `Read` functions nest, each handing its inner list to the next through `As`.
 * `FromJson` gives an optional rule for use, while `Check` only tests a text and reports by
 * exception.
 */
#include "app/unlocks/unlockable.hpp"

#include <stdexcept>

#include "app/common/nullable_json_parser.hpp"
#include "app/localization/localization_helper.hpp"

namespace od {
namespace {

/// Takes any number: a type this build does not know must not void the rule's other alternatives.
UnlockConditionType ReadType(const Data& data) {
    const auto named = data.IsText() ? EnumFromName<UnlockConditionType>(data.As<std::string>()) : std::nullopt;
    // Text that is no type's name, such as "0", is read as a number here.
    return named ? *named : static_cast<UnlockConditionType>(data.As<int>());
}

}  // namespace

UnlockCondition UnlockCondition::Read(const Data& data) {
    // Missing fields have defaults: `{"count":3}` asks for level 3.
    return {data.Has("type") ? ReadType(data["type"]) : UnlockConditionType::Level, data.Or("count", 0)};
}

std::string UnlockCondition::ToString() const {
    return fmt::format("{} {}", count, LocalizationHelper::GetCommonTranslation(EnumName(type)));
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

void UnlockConditionsToBeOrd::Check(std::string_view text) {
    try {
        const Data data = Data::Parse(text, "the rule");
        if (data.IsNull()) throw std::invalid_argument("expected a rule, not null");
        // The result is dropped; the conversion runs only for the errors it throws.
        data.As<UnlockConditionsToBeOrd>();
    } catch (const DataError& error) {
        throw std::invalid_argument(error.what());
    }
}

}  // namespace od
