#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/curve.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/math.hpp"

namespace od {

/// JSON that keeps its keys in order. Only code that writes JSON includes `<nlohmann/json.hpp>`; readers use `Data`.
using Json = nlohmann::ordered_json;

/// Says which file and key is wrong, and how.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A checked, read-only view of a JSON value. Whatever is missing or of the wrong type throws `DataError`.
///
///     const Data wheel = Data::Load("wheel/WheelDefault");
///     const auto slices = wheel["slices"].As<std::vector<Slice>>();  // calls Slice::Read(const Data&)
///     const float seconds = wheel.Or("spinSeconds", 4.0f);
class Data {
public:
    /// Reads `assets/data/<name>.json`.
    static Data Load(std::string_view name);
    /// The names, for `Load`, of the files in `assets/data/<folder>/`, sorted.
    static std::vector<std::string> List(std::string_view folder);
    /// `source` names the text in messages. Absurdly deep nesting is refused.
    static Data Parse(std::string_view text, std::string source);
    static Data From(Json json, std::string source);

    /// False for a key that is absent or null.
    bool Has(std::string_view key) const;
    Data operator[](std::string_view key) const;
    std::vector<Data> Items() const;
    std::vector<std::pair<std::string, Data>> Members() const;

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;
    const Json& Raw() const { return *_value; }

    /// Reads bool, int, std::int64_t, float, double, std::string, Vec2 ([x, y]), Color ("#RRGGBB[AA]"), Gradient
    /// ([[time, colour], ...]), Curve ([[time, value, in?, out?], ...]), an `OD_ENUM` (name or number), a record with
    /// `static T Read(const Data&)`, or a vector of any of these. Numbers may also come as text ("3").
    template <class T>
    T As() const {
        if constexpr (NamedEnum<T>) {
            return static_cast<T>(AsEnum(TableOf(T{})));
        } else if constexpr (requires { T::Read(*this); }) {
            return T::Read(*this);
        } else {
            T value{};
            ReadInto(value);
            return value;
        }
    }
    template <class T>
    T Or(std::string_view key, T fallback) const {
        return Has(key) ? (*this)[key].As<T>() : std::move(fallback);
    }
    template <class T>
    std::optional<T> Optional(std::string_view key) const {
        return Has(key) ? std::optional<T>((*this)[key].As<T>()) : std::nullopt;
    }

    /// Throws a `DataError` about this value, for a rule of the caller's.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    Data(std::shared_ptr<const Json> value, std::string path) : _value(std::move(value)), _path(std::move(path)) {}
    Data Child(const Json& value, std::string_view step) const;

    int AsEnum(const EnumTable& table) const;
    void ReadInto(bool& value) const;
    void ReadInto(int& value) const;
    void ReadInto(std::int64_t& value) const;
    void ReadInto(float& value) const;
    void ReadInto(double& value) const;
    void ReadInto(std::string& value) const;
    void ReadInto(Vec2& value) const;
    void ReadInto(Color& value) const;
    void ReadInto(Gradient& value) const;
    void ReadInto(Curve& value) const;
    template <class T>
    void ReadInto(std::vector<T>& values) const {
        for (const Data& item : Items()) values.push_back(item.As<T>());
    }
    std::vector<Data> Tuple(std::size_t least, std::size_t most, std::string_view shape) const;

    std::shared_ptr<const Json> _value;
    std::string _path;
};

}  // namespace od
