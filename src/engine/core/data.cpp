/*
 * Turns JSON text into views that check each value as it is read. `Load` fetches the text and
 * hands it to `Parse`, and `From` moves the parsed tree into shared ownership; `Child` then makes
 * views into that tree, each with a longer path. `As` ends in a `ReadInto` overload, and these
 * build on one another: int reads through std::int64_t, float through double, a colour through
 * text. Problems with a value go through `Fail`, which puts the path in front.
 */
#include "engine/core/data.hpp"

#include <fmt/core.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/assets.hpp"
#include "engine/core/strings.hpp"

namespace od {
namespace {

constexpr int kMaxDepth = 64;

}  // namespace

Data Data::Load(std::string_view name) {
    const std::string file = fmt::format("data/{}.json", name);
    const auto text = AssetFiles::Read(file);
    if (!text) throw DataError(file + ": cannot be read");
    return Parse(*text, file);
}

std::vector<std::string> Data::List(std::string_view folder) {
    constexpr std::string_view kFolder = "data/", kEnding = ".json";
    std::vector<std::string> names = AssetFiles::List(fmt::format("data/{}", folder), kEnding);
    // Cuts off what `Load` adds again: "data/wheel/A.json" becomes "wheel/A".
    for (std::string& name : names) name = name.substr(kFolder.size(), name.size() - kFolder.size() - kEnding.size());
    return names;
}

Data Data::Parse(std::string_view text, std::string source) {
    // Called by the parser as it goes, so the nesting is refused before the whole tree is built.
    // The `DataError` is not a `Json::exception` and passes both handlers below unchanged;
    // returning true keeps the value.
    const auto limitDepth = [&source](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) throw DataError(source + ": nested too deeply");
        return true;
    };
    // The parser takes a zero byte for the end, and so would take a file followed by zeros, as a disk may leave it.
    if (const std::size_t zero = text.find('\0'); zero != text.npos) {
        // One is added because the library's `error.byte` also counts from 1.
        throw DataError(fmt::format("{}: not valid JSON (at byte {})", source, zero + 1));
    }
    try {
        return From(Json::parse(text, limitDepth), source);
    } catch (const Json::parse_error& error) {
        // The library's own message quotes the text, which may hold a secret.
        throw DataError(fmt::format("{}: not valid JSON (at byte {})", source, error.byte));
    } catch (const Json::exception&) {
        throw DataError(source + ": not valid JSON");
    }
}

// Paths start at "$" for the root, so a message may begin "data/a.json: $.slices[2]: ".
Data Data::From(Json json, std::string source) {
    return {std::make_shared<const Json>(std::move(json)), std::move(source) + ": $"};
}

// The pointer aims at `value` but shares ownership of the whole tree. Nothing is copied, and a
// child stays valid after the view it came from is gone. `value` must therefore lie inside the
// tree that `_value` keeps alive.
Data Data::Child(const Json& value, std::string_view step) const {
    return {std::shared_ptr<const Json>(_value, &value), _path + std::string(step)};
}

bool Data::Has(std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    const auto found = _value->find(key);
    return found != _value->end() && !found->is_null();
}

// A key that is present but null also counts as missing, since `Has` decides. `Has` throws first
// when this is not an object.
Data Data::operator[](std::string_view key) const {
    if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
    return Child(*_value->find(key), fmt::format(".{}", key));
}

std::vector<Data> Data::Items() const {
    if (!IsArray()) Fail("expected a list");
    std::vector<Data> items;
    items.reserve(_value->size());
    // The size before the push is the index of the item being added, so the first gets "[0]".
    for (const Json& item : *_value) items.push_back(Child(item, fmt::format("[{}]", items.size())));
    return items;
}

std::vector<std::pair<std::string, Data>> Data::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string, Data>> members;
    for (const auto& [key, value] : _value->items()) members.emplace_back(key, Child(value, "." + key));
    return members;
}

bool Data::IsNull() const {
    return _value->is_null();
}

bool Data::IsNumber() const {
    return _value->is_number();
}

bool Data::IsText() const {
    return _value->is_string();
}

bool Data::IsArray() const {
    return _value->is_array();
}

bool Data::IsObject() const {
    return _value->is_object();
}

void Data::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}", _path, problem));
}

// Names are tried first. Text that is no name but holds a number, such as "3", falls through to
// `As<int>`, which accepts numbers as text. Either way the number must belong to an entry of the
// table.
int Data::AsEnum(const EnumTable& table) const {
    if (IsText()) {
        const auto name = As<std::string>();
        if (const auto* entry = table.Find(name)) return entry->value;
        if (!ParseNumber<int>(name)) Fail(fmt::format("\"{}\" is not one of the known names", name));
    }
    const int value = As<int>();
    if (!table.Find(value)) Fail(fmt::format("{} is not one of the known values", value));
    return value;
}

void Data::ReadInto(bool& value) const {
    if (!_value->is_boolean()) Fail("expected true or false");
    value = _value->get<bool>();
}

void Data::ReadInto(int& value) const {
    const auto wide = As<std::int64_t>();
    // Checked while still 64 bits wide, as the cast would silently wrap a larger number.
    if (!std::in_range<int>(wide)) Fail("the number is too large");
    value = static_cast<int>(wide);
}

void Data::ReadInto(std::int64_t& value) const {
    // Going through the text keeps all 64 bits and refuses what does not fit.
    std::string text = IsText() ? As<std::string>() : IsNumber() ? _value->dump() : std::string();
    // A whole number stored as floating point is written "3.0", which becomes "3" here; "2.5"
    // keeps its fraction and is refused.
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    const auto parsed = ParseNumber<std::int64_t>(text);
    if (!parsed) Fail("expected a whole number");
    value = *parsed;
}

void Data::ReadInto(float& value) const {
    const auto wide = As<double>();
    // Must come before the cast: converting a double beyond the range of float is undefined.
    if (std::abs(wide) > std::numeric_limits<float>::max()) Fail("the number is too large");
    value = static_cast<float>(wide);
}

void Data::ReadInto(double& value) const {
    std::optional<double> parsed;
    if (IsNumber()) parsed = _value->get<double>();
    if (IsText()) parsed = ParseNumber<double>(As<std::string>());
    // A value that is neither number nor text leaves `parsed` empty and fails here too, as do
    // infinities and NaN.
    if (!parsed || !std::isfinite(*parsed)) Fail("expected a number");
    value = *parsed;
}

void Data::ReadInto(std::string& value) const {
    if (!IsText()) Fail("expected a text");
    value = _value->get<std::string>();
}

// Checks the size before handing out the items, so callers may index up to `least` without a check
// of their own.
std::vector<Data> Data::Tuple(std::size_t least, std::size_t most, std::string_view shape) const {
    if (!IsArray() || _value->size() < least || _value->size() > most) Fail(fmt::format("expected {}", shape));
    return Items();
}

void Data::ReadInto(Vec2& value) const {
    const auto items = Tuple(2, 2, "[x, y]");
    value = {items[0].As<float>(), items[1].As<float>()};
}

void Data::ReadInto(Color& value) const {
    const auto parsed = Color::Parse(As<std::string>());
    if (!parsed) Fail("expected a colour as #RRGGBB or #RRGGBBAA");
    value = *parsed;
}

void Data::ReadInto(Gradient& value) const {
    for (const Data& key : Items()) {
        const auto items = key.Tuple(2, 2, "[time, colour]");
        value.keys.push_back({items[0].As<float>(), items[1].As<Color>()});
    }
    // `Gradient::Evaluate` searches the keys by bisection and needs them in order. Equal times
    // pass and make a hard step between two colours.
    if (!std::ranges::is_sorted(value.keys, {}, &Gradient::Key::time)) Fail("the times must ascend");
}

void Data::ReadInto(Curve& value) const {
    for (const Data& key : Items()) {
        const auto items = key.Tuple(2, 4, "[time, value] with up to two tangents");
        const float in = items.size() > 2 ? items[2].As<float>() : 0;
        // A single tangent serves both sides: [0.5, 2, 1] arrives and leaves with slope 1, while
        // [0.5, 2] is flat.
        const float out = items.size() > 3 ? items[3].As<float>() : in;
        value.keys.push_back({items[0].As<float>(), items[1].As<float>(), in, out});
    }
    if (!std::ranges::is_sorted(value.keys, {}, &Curve::Key::time)) Fail("the times must ascend");
}

}  // namespace od
