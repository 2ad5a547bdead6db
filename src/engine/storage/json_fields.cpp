/*
 * Appends single values to a string as compact JSON and reads dates, object members and map keys
 * back, for the templates that walk whole records. The writers keep no state between calls:
 * whether a comma is due is read off the last character written. The text of a field list is used
 * up entry by entry, in step with the fields.
 */
#include "engine/storage/json_fields.hpp"

#include <fmt/format.h>

#include <cmath>
#include <iterator>

#include "engine/core/strings.hpp"

namespace od::json_detail {
namespace {

constexpr std::string_view kDatePattern = "yyyy-MM-ddTHH:mm:ss";
/// Ticks are the seventh decimal of a second.
constexpr std::size_t kFractionDigits = 7;

template <class Real>
void WriteReal(std::string& out, Real value) {
    // JSON has no words for these, and a value that cannot be read back would take its whole record along. A zero
    // loses its sign too: "-0" reads back as the whole number 0.
    fmt::format_to(std::back_inserter(out), "{}", std::isfinite(value) && value != 0 ? value : Real{});
}

}  // namespace

std::string_view TakeName(std::string_view& names) {
    std::size_t end = 0;
    // A comma inside parentheses does not end an entry, so StoredAs("done", _isDone) comes off as
    // one name.
    for (int depth = 0; end < names.size() && (depth > 0 || names[end] != ','); ++end) {
        depth += (names[end] == '(') - (names[end] == ')');
    }
    const std::string_view name = Trim(names.substr(0, end));
    // Behind the last entry there is no comma, and end + 1 would reach past the view.
    names.remove_prefix(std::min(end + 1, names.size()));
    return name;
}

void Write(std::string& out, bool value) {
    out += value ? "true" : "false";
}

void Write(std::string& out, std::int64_t value) {
    out += std::to_string(value);
}

void Write(std::string& out, float value) {
    WriteReal(out, value);
}

void Write(std::string& out, double value) {
    WriteReal(out, value);
}

void Write(std::string& out, std::string_view value) {
    // The two lists run in parallel: a newline has index 4 in both and is written as a backslash
    // and an n.
    constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
    constexpr std::string_view kEscapes = "\"\\bfnrt";
    std::string repaired;
    if (std::ranges::any_of(value, [](unsigned char byte) { return byte >= 0x80; })) {
        // The view now points into this string, which is declared outside the block so that it
        // lasts through the loop.
        repaired = EncodeUtf8(DecodeUtf8(value));
        value = repaired;
    }
    out += '"';
    for (const char byte : value) {
        if (const std::size_t index = kEscaped.find(byte); index != std::string_view::npos) {
            out += {'\\', kEscapes[index]};
        } else if (static_cast<unsigned char>(byte) < ' ') {
            fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<int>(byte));
        } else {
            out += byte;
        }
    }
    out += '"';
}

void Write(std::string& out, DateTime value) {
    std::string text = value.Format(kDatePattern);
    if (const std::int64_t fraction = value.Ticks() % TimeSpan::period::den) {
        // Zeros fill the left: 1234 ticks are .0001234 of a second.
        text += fmt::format(".{:0{}}", fraction, kFractionDigits);
    }
    Write(out, std::string_view(text));
}

void Write(std::string& out, Vec2 value) {
    WriteJson(out, std::vector{value.x, value.y});
}

void Separate(std::string& out) {
    // Only a list or object just opened ends in such a bracket, since a text ends in its quote.
    // The string must not be empty.
    if (out.back() != '[' && out.back() != '{') out += ',';
}

void WriteKey(std::string& out, std::string_view key) {
    Separate(out);
    Write(out, key);
    out += ':';
}

DateTime ReadDate(const Data& data) {
    const auto text = data.As<std::string>();
    const auto pieces = Split(text, '.');
    std::string digits(pieces.size() > 1 ? pieces[1] : "");
    // Fills or cuts on the right to whole ticks: "5" becomes 5000000, half a second, and no
    // fraction becomes zero.
    digits.resize(kFractionDigits, '0');
    const auto date = DateTime::Parse(pieces[0], kDatePattern);
    const auto fraction = ParseNumber<unsigned>(digits);
    if (!date || !fraction) data.Fail("expected a date");
    return *date + TimeSpan(*fraction);
}

std::optional<Data> FindMember(const Data& object, std::string_view key) {
    if (object.Has(key)) return object[key];
    // Finds a null member too, which ReadJson must tell from an absent one: null empties a text,
    // absence leaves it alone.
    for (const auto& [name, member] : object.Members()) {
        if (name == key) return member;
    }
    return std::nullopt;
}

Data KeyAsData(std::string_view key) {
    return Data::Parse(ToJson(key), "a key");
}

}  // namespace od::json_detail
