#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "sdk/core/save/legacy_format/save_system_deserializer.hpp"
#include "sdk/core/save/save_class.hpp"

namespace od::sdk {

/// One saved field, with its type erased.
struct SavedMember {
    std::string key;
    SaveFieldType mode = SaveFieldType::Local;
    std::function<std::string()> toText;
    /// Throws `DataError`, and may by then have changed a part of the value.
    std::function<void(const Data&)> read;
    /// An assignment asks for the class to be saved: an `AutoSaved` field.
    bool announcesChange = false;
    /// A change waits for the class's next save on purpose: a `SavedLater` field.
    bool waitsForNextSave = false;
};

/// What the save manager knows of a save class.
struct SaveDefinition {
    template <class T>
    static SaveDefinition Of();

    /// The class's name without its namespaces.
    std::string_view Name() const { return qualifiedName.substr(qualifiedName.rfind('.') + 1); }
    /// What stands for the class in stored data.
    std::string_view Key() const { return customKeyName.empty() ? qualifiedName : customKeyName; }
    /// The members' present values as one JSON object, by their stored keys.
    std::string ValuesAsJson() const;

    std::type_index type;
    std::string_view qualifiedName;
    std::string_view customKeyName = {};
    std::string_view databaseName = {};
    std::vector<SavedMember> members = {};
    void (*setInitialValues)() = nullptr;
    void (*onRestored)() = nullptr;
    /// Sets the fields from the save text of an earlier version.
    void (*readLegacyText)(std::string_view) = nullptr;

private:
    template <class T>
    void Add(std::string_view key, SaveFieldType mode, T& field, bool announcesChange = false,
             bool waitsForNextSave = false) {
        members.push_back({std::string(key), mode, [&field] { return ToJson(field); },
                           [&field](const Data& data) { ReadJson(data, field); }, announcesChange, waitsForNextSave});
    }
    template <class T, class Owner>
    void Add(std::string_view key, SaveFieldType mode, AutoSaved<T, Owner>& field) {
        Add(key, mode, field.Quietly(), true);
    }
    template <class T>
    void Add(std::string_view key, SaveFieldType mode, SavedLater<T>& field) {
        Add(key, mode, field.Quietly(), false, true);
    }
};

template <class T>
SaveDefinition SaveDefinition::Of() {
    SaveDefinition definition{.type = typeid(T), .qualifiedName = T::kQualifiedName};
    definition.readLegacyText = legacy::SaveSystemDeserializer::Deserialize<T>;
    if constexpr (requires { T::kCustomKeyName; }) definition.customKeyName = T::kCustomKeyName;
    if constexpr (requires { T::kDatabaseName; }) definition.databaseName = T::kDatabaseName;
    if constexpr (requires { T::SetInitialValues(); }) definition.setInitialValues = &T::SetInitialValues;
    if constexpr (requires { T::OnRestored(); }) definition.onRestored = &T::OnRestored;
    T::VisitSavedFields([&definition](std::string_view key, auto& field) {
        if constexpr (requires { T::SaveFieldTypeOf(key); }) {
            definition.Add(key, T::SaveFieldTypeOf(key), field);
        } else {
            definition.Add(key, T::kSaveFieldType, field);
        }
    });
    return definition;
}

/// The save classes of the program, in the order in which they are loaded and saved.
class SaveClassList {
public:
    /// Before the save manager is created. A class that is there already is not added again.
    template <class T>
    static void Register() {
        Add(SaveDefinition::Of<T>());
    }

    static const std::vector<SaveDefinition>& All();
    /// Null for a class that is not registered.
    static const SaveDefinition* Find(std::type_index type);
    /// By the class's name without its namespaces.
    static const SaveDefinition* Find(std::string_view name);

private:
    static void Add(SaveDefinition definition);
};

}  // namespace od::sdk
