#pragma once

#include <cstdint>
#include <string>

#include "engine/storage/json_fields.hpp"
#include "sdk/core/save/legacy_format/legacy_node.hpp"

namespace od::legacy {

/// Reads the save texts of earlier versions into fields listed by `OD_SAVE_CLASS` or `OD_JSON_FIELDS`. A member that
/// is null, or a number or boolean that makes no sense, leaves its field alone. An unknown enumeration name, a broken
/// date or a senseless element of a list of numbers throws `DataError`, with the fields before it already set.
class SaveSystemDeserializer {
public:
    template <class SaveClass>
    static void Deserialize(std::string_view text) {
        FillFields(Node::ParseObject(text), [](const auto& visit) { SaveClass::VisitSavedFields(visit); });
    }

    /// False when `value` was left alone.
    template <class T>
    static bool Read(const Node& node, T& value) {
        if (node.kind == Node::Kind::Null) return false;
        if constexpr (requires { value.Quietly(); }) {
            return Read(node, value.Quietly());
        } else if constexpr (std::is_enum_v<T>) {
            const EnumTable* names = nullptr;
            if constexpr (NamedEnum<T>) names = &TableOf(value);
            const int number = ReadEnum(node, names);
            // The database could not give back a number that has no name, nor the record that holds it.
            if (names && !names->Find(number)) return false;
            value = static_cast<T>(number);
        } else if constexpr (json_detail::kIsOptional<T>) {
            auto held = value.value_or(typename T::value_type{});
            if (!Read(node, held)) return false;
            value = std::move(held);
        } else if constexpr (json_detail::Record<T>) {
            FillFields(node, [&value](const auto& visit) { value.VisitJsonFields(visit); });
        } else if constexpr (requires { typename T::mapped_type; }) {
            value = ReadMap<T>(node);
        } else if constexpr (!std::same_as<T, std::string> && requires { value.begin(); }) {
            value = ReadSequence<T>(node);
        } else if constexpr (requires { ReadPlain(node, value); }) {
            return ReadPlain(node, value);
        } else {
            return false;  // the old versions never read such a type back
        }
        return true;
    }

private:
    /// Of fields that share a key, the first that takes the member gets it.
    static void FillFields(const Node& node, const auto& forEachField) {
        if (node.kind != Node::Kind::Object) return;
        for (const Node& member : node.children) {
            bool taken = false;
            forEachField([&](std::string_view key, auto& field) {
                if (!taken && key == member.key) taken = Read(member, field);
            });
        }
    }

    template <class T>
    static T ReadElement(const Node& node) {
        T element{};
        if (!Read(node, element) && std::is_scalar_v<T>) throw DataError("an element is not of its list's type");
        return element;
    }

    template <class Sequence>
    static Sequence ReadSequence(const Node& node) {
        Sequence sequence;
        if (node.kind != Node::Kind::Array) return sequence;
        for (const Node& item : node.children) {
            sequence.insert(sequence.end(), ReadElement<typename Sequence::value_type>(item));
        }
        return sequence;
    }

    template <class Map>
    static Map ReadMap(const Node& node) {
        Map map;
        if (node.kind != Node::Kind::Object) return map;
        for (const Node& member : node.children) {
            const Node key{.kind = Node::Kind::Text, .text = member.key};
            map[ReadElement<typename Map::key_type>(key)] = ReadElement<typename Map::mapped_type>(member);
        }
        return map;
    }

    static int ReadEnum(const Node& node, const EnumTable* names);
    static bool ReadPlain(const Node& node, bool& value);
    static bool ReadPlain(const Node& node, std::uint8_t& value);
    static bool ReadPlain(const Node& node, int& value);
    static bool ReadPlain(const Node& node, std::int64_t& value);
    static bool ReadPlain(const Node& node, float& value);
    static bool ReadPlain(const Node& node, double& value);
    static bool ReadPlain(const Node& node, std::string& value);
    static bool ReadPlain(const Node& node, DateTime& value);
    static bool ReadPlain(const Node& node, Vec2& value);
    static bool ReadPlain(const Node& node, Color& value);
    static bool ReadPlain(const Node& node, Rect& value);
};

}  // namespace od::legacy
