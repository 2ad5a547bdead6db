/*
 * Turns one node of a legacy save text into one plain value for `Read` in the header, which picks
 * the `ReadPlain` overload by the field's type. A result of false leaves the field as it was,
 * while a thrown `DataError` passes through the caller and ends the reading. Numbers come from
 * `node.text` whatever the node's kind, so a quoted number reads like a bare one.
 */
#include "sdk/core/save/legacy_format/save_system_deserializer.hpp"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/strings.hpp"
#include "sdk/core/binary_date.hpp"

namespace od::legacy {
namespace {

// Assigns only after both checks, so a text that does not parse, or parses to an infinity or NaN,
// leaves `value` alone.
template <class Number>
bool ReadNumber(const Node& node, Number& value) {
    const auto parsed = ParseNumber<Number>(node.text);
    if (!parsed || !std::isfinite(*parsed)) return false;
    value = *parsed;
    return true;
}

// A missing or senseless component counts as 0 instead of keeping the old one: an object with only
// x = 3, read into a `Vec2`, gives (3, 0).
float Component(const Node& node, std::string_view key) {
    float value = 0;
    if (const Node* member = node.Find(key)) ReadNumber(*member, value);
    return value;
}

}  // namespace

// Tries a number, then the exact name, then the name in any letter case. The exact name goes first
// so that names differing only in case stay apart.
int SaveSystemDeserializer::ReadEnum(const Node& node, const EnumTable* names) {
    if (const auto number = ParseNumber<int>(node.text)) return *number;
    if (names) {
        if (const auto* exact = names->Find(node.text)) return exact->value;
        for (const auto& entry : names->Entries()) {
            if (ToLower(entry.name) == ToLower(node.text)) return entry.value;
        }
    }
    throw DataError(fmt::format("\"{}\" names no value of its enumeration", node.text));
}

bool SaveSystemDeserializer::ReadPlain(const Node& node, bool& value) {
    if (node.kind != Node::Kind::Boolean) return false;
    // The text keeps its spelling, so `True` has to be lowered before it is compared.
    value = ToLower(node.text) == "true";
    return true;
}

bool SaveSystemDeserializer::ReadPlain(const Node& node, std::uint8_t& value) {
    return ReadNumber(node, value);
}

bool SaveSystemDeserializer::ReadPlain(const Node& node, int& value) {
    return ReadNumber(node, value);
}

bool SaveSystemDeserializer::ReadPlain(const Node& node, std::int64_t& value) {
    return ReadNumber(node, value);
}

bool SaveSystemDeserializer::ReadPlain(const Node& node, float& value) {
    return ReadNumber(node, value);
}

bool SaveSystemDeserializer::ReadPlain(const Node& node, double& value) {
    return ReadNumber(node, value);
}

bool SaveSystemDeserializer::ReadPlain(const Node& node, std::string& value) {
    value = node.text;
    return true;
}

bool SaveSystemDeserializer::ReadPlain(const Node& node, DateTime& value) {
    std::int64_t binary = 0;
    if (!ReadNumber(node, binary)) throw DataError(fmt::format("\"{}\" is not a date", node.text));
    value = sdk::DateFromBinary(binary);
    return true;
}

bool SaveSystemDeserializer::ReadPlain(const Node& node, Vec2& value) {
    value = {Component(node, "x"), Component(node, "y")};
    return true;
}

bool SaveSystemDeserializer::ReadPlain(const Node& node, Color& value) {
    value = {Component(node, "r"), Component(node, "g"), Component(node, "b"), Component(node, "a")};
    return true;
}

bool SaveSystemDeserializer::ReadPlain(const Node& node, Rect& value) {
    value = {{Component(node, "x"), Component(node, "y")}, {Component(node, "width"), Component(node, "height")}};
    return true;
}

}  // namespace od::legacy
