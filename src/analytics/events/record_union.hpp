/*
 * Holds either a record or any other kind of JSON value, and turns it back into text. FromJson
 * picks the variant's alternative from the kind of value parsed, and ToJson visits the one held.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "analytics/events/record_format.hpp"
#include "engine/storage/json_fields.hpp"

namespace od::analytics {

/// Whatever JSON value may stand in a record's place.
template <class Record>
struct RecordUnion {
    using AnythingArray = std::vector<Data>;

    /// An object must be a valid `Record`; throws as `analytics::FromJson` does.
    static RecordUnion FromJson(std::string_view text) {
        const Data data = Data::Parse(text, "an analytics record");
        if (data.IsNull()) return {};
        if (data.IsObject()) return {analytics::FromJson<Record>(text)};
        if (data.IsArray()) return {data.Items()};
        if (data.IsText()) return {data.As<std::string>()};
        // Null, objects, arrays and texts are gone by now, so what is not a number is a boolean.
        if (!data.IsNumber()) return {data.As<bool>()};
        // The spelling decides the type: "1.0" and "1e3" become doubles, "10" an integer. Booleans
        // must be handled earlier, as "true" contains an e.
        if (text.find_first_of(".eE") != std::string_view::npos) return {data.As<double>()};
        return {data.As<std::int64_t>()};
    }

    bool IsNull() const { return value.index() == 0; }
    std::string ToJson() const {
        return std::visit([](const auto& held) { return TextOf(held); }, value);
    }

    // monostate must stay first: IsNull tests for index 0, and a default-made union is null.
    std::variant<std::monostate, Record, AnythingArray, bool, double, std::int64_t, std::string> value;

private:
    static std::string TextOf(std::monostate) { return "null"; }
    static std::string TextOf(const Record& record) { return AnalyticData(record).ToJson(); }
    // Qualified, because the member ToJson hides the function of the namespace.
    static std::string TextOf(const record_detail::Scalar auto& scalar) { return od::ToJson(scalar); }
    static std::string TextOf(const AnythingArray& items) {
        std::string text = "[";
        // A size above 1 means an item already follows the bracket, so a comma is due. No items
        // gives "[]".
        for (const Data& item : items) text += (text.size() > 1 ? "," : "") + CompactText(item.Raw());
        return text + ']';
    }
};

}  // namespace od::analytics
