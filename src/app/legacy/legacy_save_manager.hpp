#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "app/legacy/legacy_storage.hpp"
#include "engine/scene/component.hpp"
#include "sdk/core/save/legacy_format/save_system_deserializer.hpp"
#include "sdk/core/save/legacy_format/save_system_serializer.hpp"
#include "sdk/core/save/save_manager.hpp"

/// Like `OD_SAVE_CLASS`, for a class that `LegacySaveManager` keeps. A field of a later version is listed as
/// `StoredAs("Score@2", Score)`, which leaves the stored values of other versions unread.
#define OD_LEGACY_SAVE_CLASS(qualifiedName, ...)                      \
    static constexpr std::string_view kQualifiedName = qualifiedName; \
    static void VisitSavedFields(auto&& visit) {                      \
        ::od::VisitFields(visit, #__VA_ARGS__, __VA_ARGS__);          \
    }                                                                 \
    static_assert(true)

namespace od::legacy {

struct LegacySaveSettings {
    SaveMethodType saveMethod = SaveMethodType::Preferences;
    sdk::AutoSaveMode autoSaveMode = sdk::AutoSaveMode::All;
    bool isAutoLoadAtAwake = true;
    bool isShowDebugLog = false;
};

/// The save component of earlier versions: one text for each class. No class of the game uses it any longer, and it
/// must not run before `LegacySaveConversion`, as it changes the remembered storage method. A text or file that cannot
/// be read throws to the caller.
class LegacySaveManager final : public Component {
public:
    explicit LegacySaveManager(LegacySaveSettings settings = {}) : _settings(settings) {}

    /// Null while there is none.
    static LegacySaveManager* Instance();
    /// Before the component is created.
    template <class T>
    static void Register();

    void LoadAllClasses(bool isAutomatic = false);
    void LoadClass(std::type_index type, bool isAutomatic = false);
    void SaveAllClasses(bool isAutomatic = false);
    void SaveClass(std::type_index type, bool isAutomatic = false);
    /// Stores a text by this component's method, which is remembered for the next load.
    void Save(const std::string& key, std::string_view text) const;
    /// Removes the stored text and resets the fields.
    void DeleteSaveClass(std::type_index type);
    void DeleteAllSaveClasses();

    /// Takes the present values as what a reset goes back to; without it, a reset empties a field.
    static void CacheSaveClassDefaults();
    static void ResetSaveClass(std::type_index type);
    static void ResetField(std::type_index type, std::string_view key);

    /// The flag tells whether the operation was automatic.
    static inline Event<std::type_index, bool> OnSaveClassSaved, OnSaveClassLoaded;
    static inline Event<bool> OnAllSaveClassesSaved, OnAllSaveClassesLoaded;
    static inline Event<std::type_index> OnBeforeSaveClass, OnSaveClassDeleted;
    static inline Event<> OnAllSaveClassesDeleted;
    static inline Event<> OnBeforeSaveWhenLosingFocus, OnBeforeSaveWhenPause, OnBeforeSaveWhenQuit;

    void OnCreate() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    struct Field {
        std::string key;
        Action captureDefault;
        Action reset;
    };
    struct Class {
        std::type_index type;
        std::string name;
        std::string key;
        std::string (*write)();
        void (*read)(std::string_view);
        std::vector<Field> fields;
    };

    static void Add(Class added);
    static const Class* Find(std::type_index type);
    void AutoSave(sdk::AutoSaveMode moment, const Event<>& before);

    static inline std::vector<Class> _classes;
    LegacySaveSettings _settings;
};

template <class T>
void LegacySaveManager::Register() {
    const std::string name(T::kQualifiedName);
    Class added{typeid(T), name, name, SaveSystemSerializer::SerializeType<T>, SaveSystemDeserializer::Deserialize<T>};
    if constexpr (requires { T::kCustomKeyName; }) added.key = T::kCustomKeyName;
    T::VisitSavedFields([&added]<class Value>(std::string_view key, Value& field) {
        const auto initial = std::make_shared<Value>();
        added.fields.push_back(
            {std::string(key), [initial, &field] { *initial = field; }, [initial, &field] { field = *initial; }});
    });
    Add(std::move(added));
}

}  // namespace od::legacy
