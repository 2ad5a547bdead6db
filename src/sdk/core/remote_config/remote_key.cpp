/*
 * Turns a key's text into its field's value and back. VisitField restores the real type behind the
 * untyped pointer, and the Read and Write overloads convert for that type; enumerations take their
 * own path in Assign. A text is checked and fully parsed before the field is written, so one that
 * throws leaves the old value. The range comes last, because it judges the parsed number, and it
 * replaces the value rather than throwing.
 */
#include "sdk/core/remote_config/remote_key.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <type_traits>

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "sdk/core/generic_utilities.hpp"

namespace od::sdk {
namespace {

template <class Number>
Number ReadNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto number = ParseNumber<Number>(text);
    // Refuses infinity and NaN, which a floating-point parse may yield.
    if (number && std::isfinite(*number)) return *number;
    throw std::invalid_argument(std::is_integral_v<Number> ? "expected a whole number in range" : "expected a number");
}

bool ReadBool(std::string_view text) {
    static constexpr std::array<std::string_view, 6> kTrue{"1", "true", "t", "yes", "y", "on"};
    // The empty text is neither: it would switch a feature off without a word.
    static constexpr std::array<std::string_view, 6> kFalse{"0", "false", "f", "no", "n", "off"};
    const std::string word = ToLower(Trim(text));
    if (std::ranges::count(kTrue, word) > 0) return true;
    if (std::ranges::count(kFalse, word) > 0) return false;
    throw std::invalid_argument("expected true or false");
}

int ReadEnum(std::string_view text, const EnumTable& names) {
    // A number is taken as it is, even if no name has that value; names are tried only for other
    // texts.
    if (const auto number = ParseNumber<int>(Trim(text))) return *number;
    if (const auto* entry = names.Find(Trim(text))) return entry->value;
    throw std::invalid_argument("expected a number or one of the known names");
}

template <class T>
T ReadElement(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(Trim(text));
    } else if constexpr (std::is_same_v<T, bool>) {
        // Differs from a single bool: the element must be a whole number and just 1 is true, so 2
        // gives false and "yes" throws.
        return ReadElement<int>(text) == 1;
    } else {
        // Inner blanks go too, so "1 000" is read as 1000.
        return ReadNumber<T>(RemoveWhitespace(text));
    }
}

void Read(std::string_view text, bool& field) {
    field = ReadBool(text);
}

void Read(std::string_view text, std::string& field) {
    field = text;
}

template <class Number>
void Read(std::string_view text, Number& field) {
    field = ReadNumber<Number>(text);
}

template <class T>
void Read(std::string_view text, std::vector<T>& field) {
    // Filled apart from the field: in 100_200_x read as numbers the last element throws, and the
    // field keeps its old array.
    std::vector<T> elements;
    if (!text.empty()) {
        for (const auto part : Split(text, RemoteKey::kArraySeparator)) elements.push_back(ReadElement<T>(part));
    }
    field = std::move(elements);
}

std::string Write(bool value) {
    return value ? "1" : "0";
}

template <class T>
std::string Write(const T& value) {
    return fmt::format("{}", value);
}

template <class T>
std::string Write(const std::vector<T>& elements) {
    std::string text;
    for (std::size_t index = 0; index < elements.size(); ++index) {
        // The elements 100, 200 and 400 give 100_200_400. A text element that contains the
        // separator would be read back as two.
        if (index > 0) text += RemoteKey::kArraySeparator;
        text += Trim(Write(elements[index]));
    }
    return text;
}

/// Calls `visit` with the field in its real type; an enumeration is shown as a copy of its number.
template <class Visit>
auto VisitField(RemoteKeyType type, void* field, Visit visit) {
    switch (type) {
        case RemoteKeyType::Bool: return visit(*static_cast<bool*>(field));
        case RemoteKeyType::Int: return visit(*static_cast<int*>(field));
        case RemoteKeyType::Long: return visit(*static_cast<std::int64_t*>(field));
        case RemoteKeyType::Float: return visit(*static_cast<float*>(field));
        case RemoteKeyType::Double: return visit(*static_cast<double*>(field));
        case RemoteKeyType::Text: return visit(*static_cast<std::string*>(field));
        case RemoteKeyType::BoolArray: return visit(*static_cast<std::vector<bool>*>(field));
        case RemoteKeyType::IntArray: return visit(*static_cast<std::vector<int>*>(field));
        case RemoteKeyType::FloatArray: return visit(*static_cast<std::vector<float>*>(field));
        case RemoteKeyType::TextArray: return visit(*static_cast<std::vector<std::string>*>(field));
        case RemoteKeyType::Enum: break;
    }
    int number = 0;
    // Copied as bytes because the field is of some enumeration type, not int; that type must be as
    // large as int. A visitor's change would stay in the copy, which is why Assign handles
    // enumerations itself.
    std::memcpy(&number, field, sizeof number);
    return visit(number);
}

}  // namespace

std::string RemoteRange::Show(double value) {
    return fmt::format("{}", value);
}

// Kept apart from double: widened, 0.01 would be shown as 0.009999999776482582.
std::string RemoteRange::Show(float value) {
    return fmt::format("{}", value);
}

std::string RemoteRange::Show(std::int64_t value) {
    return fmt::format("{}", value);
}

std::string RemoteKey::Text() const {
    return VisitField(_type, _field, [](const auto& field) { return Write(field); });
}

void RemoteKey::Assign(std::string_view text) const {
    if (_type == RemoteKeyType::Enum) {
        const int number = ReadEnum(text, *_enumNames);
        std::memcpy(_field, &number, sizeof number);
    } else {
        if (_check) _check(text);
        VisitField(_type, _field, [text](auto& field) { Read(text, field); });
    }
    if (_range) KeepWithinRange();
}

void RemoteKey::KeepWithinRange() const {
    VisitField(_type, _field, [this](auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        // The visitor is compiled for each field type, and texts and arrays could not be cast to a
        // number.
        if constexpr (std::is_arithmetic_v<Field>) {
            const auto value = static_cast<double>(field);
            if (value >= _range->least && value <= _range->most) return;
            // Taken before the field is overwritten, since Text reads the field; the calls below
            // give the default.
            const std::string read = Text();
            // Goes to the default, not to the nearest end: with a range of 1 to 100 and a default
            // of 5, 250 becomes 5.
            field = static_cast<Field>(_range->fallback);
            // With no top the upper end is infinite, so a value can only have failed at the lower
            // one.
            if (_range->mostText.empty()) {
                Log::Warning("Remote {} is {}, below {}; using {}", _name, read, _range->leastText, Text());
            } else {
                Log::Warning("Remote {} is {}, outside {} to {}; using {}", _name, read, _range->leastText,
                             _range->mostText, Text());
            }
        }
    });
}

}  // namespace od::sdk
