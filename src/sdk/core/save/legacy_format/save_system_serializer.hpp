/*
 * Builds the text by recursion: `Write` picks a branch by the value's type at compile time, and
 * whatever has named parts, such as a record, a map or a `Vec2`, goes through `WriteFields`, which
 * calls `Write` again for each part. Everything is appended to one string.
 */
#pragma once

#include <string>

#include "engine/storage/json_fields.hpp"

namespace od::legacy {

/// Writes the save text of earlier versions. It differs from JSON in bare enumeration names and in dates, which are
/// quoted ticks; a field that holds nothing is left out.
class SaveSystemSerializer {
public:
    template <class SaveClass>
    static std::string SerializeType() {
        std::string text;
        WriteFields(text, [](const auto& visit) { SaveClass::VisitSavedFields(visit); });
        return text;
    }

    template <class T>
    static void Write(std::string& out, const T& value) {
        // The order of the tests matters: maps and `std::string` also have `begin()`, so maps are
        // caught before the sequence branch and strings are kept out of it.
        if constexpr (NamedEnum<T>) {
            out += EnumName(value);
        } else if constexpr (std::same_as<T, DateTime>) {
            WriteJson(out, std::to_string(value.Ticks()));
        } else if constexpr (std::same_as<T, Vec2>) {
            WriteComponents(out, "x, y", value.x, value.y);
        } else if constexpr (std::same_as<T, Color>) {
            WriteComponents(out, "r, g, b, a", value.r, value.g, value.b, value.a);
        } else if constexpr (std::same_as<T, Rect>) {
            WriteComponents(out, "x, y, width, height", value.min.x, value.min.y, value.size.x, value.size.y);
        } else if constexpr (json_detail::kIsOptional<T>) {
            // An empty element of a list becomes `null` and keeps its place; an empty field does
            // not get here, as `WriteFields` skips it.
            value ? Write(out, *value) : void(out += "null");
        } else if constexpr (json_detail::Record<T>) {
            WriteFields(out, [&value](const auto& visit) { value.VisitJsonFields(visit); });
        } else if constexpr (requires { typename T::mapped_type; }) {
            WriteFields(out, [&value](const auto& visit) {
                for (const auto& [key, item] : value) visit(KeyText(key), item);
            });
        } else if constexpr (!std::same_as<T, std::string> && requires { value.begin(); }) {
            out += '[';
            // Naming the element type makes a plain `bool` of the proxy that `std::vector<bool>`
            // yields, so `Write` sees the real type.
            for (const typename T::value_type& item : value) {
                json_detail::Separate(out);
                Write(out, item);
            }
            out += ']';
        } else {
            WriteJson(out, value);
        }
    }

private:
    static void WriteFields(std::string& out, const auto& forEachField) {
        out += '{';
        forEachField([&out]<class T>(std::string_view key, const T& field) {
            if constexpr (json_detail::kIsOptional<T>) {
                if (!field) return;
            }
            json_detail::WriteKey(out, key);
            Write(out, field);
        });
        out += '}';
    }

    // `names` has the form that `OD_SAVE_CLASS` makes of its field list, and its order must match
    // the components: "x, y" with 1 and 2 gives x = 1 and y = 2.
    static void WriteComponents(std::string& out, std::string_view names, auto... components) {
        WriteFields(out, [&](const auto& visit) { VisitFields(visit, names, components...); });
    }

    // A string key is passed on as it is, since `Write` would quote it; other keys take the text
    // that `Write` gives them, such as an enumeration's bare name.
    static std::string KeyText(const std::string& key) { return key; }
    static std::string KeyText(const auto& key) {
        std::string text;
        Write(text, key);
        return text;
    }
};

}  // namespace od::legacy
