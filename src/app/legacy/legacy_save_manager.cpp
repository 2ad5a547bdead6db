/*
 * Keeps a static table of registered classes, each with a storage key, functions that turn its
 * fields into text and back, and a capture and a reset action for each field. The first component
 * to be created becomes the instance, loads the stored texts, and from then on saves on loss of
 * focus, pause and quit as its settings allow. Classes have to be registered before that creation,
 * because the automatic load walks only what the table then holds.
 */
#include "app/legacy/legacy_save_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/storage/preferences.hpp"

namespace od::legacy {
namespace {

Handle<LegacySaveManager> instance;

}  // namespace

LegacySaveManager* LegacySaveManager::Instance() {
    return instance.Get();
}

// A type registered again is dropped and its first entry stays. A key that is already taken is
// logged, but the class is still added.
void LegacySaveManager::Add(Class added) {
    if (Find(added.type)) return;
    if (std::ranges::count(_classes, added.key, &Class::key) > 0) {
        Log::Error("Duplicated CustomKeyName at LegacySaveDefinitionClassAttribute is : {}", added.key);
    }
    _classes.push_back(std::move(added));
}

// The answer points into the table, so it holds only until the next Add, which may move the
// entries.
const LegacySaveManager::Class* LegacySaveManager::Find(std::type_index type) {
    const auto found = std::ranges::find(_classes, type, &Class::type);
    return found == _classes.end() ? nullptr : &*found;
}

void LegacySaveManager::OnCreate() {
    if (instance) {
        Log::Error(
            "There is already another instance of SaveManager. You should avoid having two instances of SaveManager "
            "at the same time. Destroying second instance that is attached to : {}",
            GetNode().Name());
        return Destroy();
    }
    instance = this;
    // Without the automatic load, the move to another storage method below does not happen either.
    if (!_settings.isAutoLoadAtAwake) return;
    LoadAllClasses(true);
    // The load above read by the method last used. When the settings name another, each class is
    // written again by the new one: with File remembered and Preferences set, texts come from the
    // files and go to the preferences. The load must come first, since the first Save already
    // changes the remembered method.
    if (LegacyStorage::GetLastSaveMethodType() == _settings.saveMethod) return;
    SaveAllClasses(true);
    // Save has stored this already for each class; the call matters when the table is empty, as
    // SaveAllClasses then returns before any Save.
    LegacyStorage::SetLastSaveMethodType(_settings.saveMethod);
}

void LegacySaveManager::OnDestroy() {
    // A component that never became the instance must not strip the listeners of the one that did.
    if (instance != this) return;
    instance = nullptr;
    // The events are static and outlive the component, so their listeners have to be removed by
    // hand.
    for (EventBase* event : std::initializer_list<EventBase*>{
             &OnSaveClassSaved, &OnSaveClassLoaded, &OnAllSaveClassesSaved, &OnAllSaveClassesLoaded, &OnBeforeSaveClass,
             &OnSaveClassDeleted, &OnAllSaveClassesDeleted, &OnBeforeSaveWhenLosingFocus, &OnBeforeSaveWhenPause,
             &OnBeforeSaveWhenQuit}) {
        event->RemoveAllListeners();
    }
}

void LegacySaveManager::OnFocus(bool focused) {
    if (!focused) AutoSave(sdk::AutoSaveMode::Focus, OnBeforeSaveWhenLosingFocus);
}

void LegacySaveManager::OnPause(bool paused) {
    if (paused) AutoSave(sdk::AutoSaveMode::Pause, OnBeforeSaveWhenPause);
}

void LegacySaveManager::OnQuit() {
    AutoSave(sdk::AutoSaveMode::Quit, OnBeforeSaveWhenQuit);
}

void LegacySaveManager::AutoSave(sdk::AutoSaveMode moment, const Event<>& before) {
    if (instance != this || !Includes(_settings.autoSaveMode, moment)) return;
    // Raised before any text is written, so what listeners change in the fields still goes into
    // this save.
    before.Raise();
    SaveAllClasses(true);
}

void LegacySaveManager::LoadAllClasses(bool isAutomatic) {
    if (_classes.empty()) return Log::Info("Could not find any class with LegacySaveDefinitionClass attribute.");
    for (const Class& each : _classes) LoadClass(each.type, isAutomatic);
    OnAllSaveClassesLoaded.Raise(isAutomatic);
}

void LegacySaveManager::LoadClass(std::type_index type, bool isAutomatic) {
    const Class* found = Find(type);
    if (!found) return Log::Error("{} class is can not be loaded this type.", type.name());
    // Reads by the remembered method, not by the one in the settings; the two can differ until the
    // first save.
    const std::string text = LegacyStorage::Load(found->key);
    // Nothing is stored: the fields keep their present values and no loaded event is raised.
    if (text.empty()) return;
    found->read(text);
    if (_settings.isShowDebugLog) {
        Log::Info("{}", text);
        Log::Info("{} class has been loaded successfully.", found->name);
    }
    OnSaveClassLoaded.Raise(type, isAutomatic);
}

void LegacySaveManager::SaveAllClasses(bool isAutomatic) {
    if (_classes.empty()) return Log::Info("Could not find any class with SaveDefinitionClass attribute.");
    for (const Class& each : _classes) SaveClass(each.type, isAutomatic);
    OnAllSaveClassesSaved.Raise(isAutomatic);
}

void LegacySaveManager::SaveClass(std::type_index type, bool isAutomatic) {
    const Class* found = Find(type);
    if (!found) return Log::Error("{} class is can not be saved this type.", type.name());
    OnBeforeSaveClass.Raise(type);
    const std::string text = found->write();
    Save(found->key, text);
    if (_settings.isShowDebugLog) {
        Log::Info("{}", text);
        Log::Info("{} class has been saved successfully.", found->name);
    }
    OnSaveClassSaved.Raise(type, isAutomatic);
}

void LegacySaveManager::Save(const std::string& key, std::string_view text) const {
    // Remembered with each save, so that the next load looks where this text went.
    LegacyStorage::SetLastSaveMethodType(_settings.saveMethod);
    if (_settings.saveMethod == SaveMethodType::File) {
        LegacyStorage::SaveSaveFile(key, text);
    } else if (_settings.saveMethod == SaveMethodType::Preferences) {
        Use<Preferences>().SetString(key, text);
        Use<Preferences>().Save();
    } else {
        Log::Error("Invalid SaveMethodType");
    }
}

void LegacySaveManager::DeleteSaveClass(std::type_index type) {
    const Class* found = Find(type);
    if (!found) return;
    if (_settings.saveMethod == SaveMethodType::File) {
        LegacyStorage::DeleteSaveFile(found->key);
    } else {
        // LoadClass takes an empty text for no save, so the key itself may stay.
        Use<Preferences>().SetString(found->key, "");
    }
    ResetSaveClass(type);
    if (_settings.isShowDebugLog) Log::Info("{} save data has been deleted successfully.", found->name);
    OnSaveClassDeleted.Raise(type);
}

void LegacySaveManager::DeleteAllSaveClasses() {
    for (const Class& each : _classes) DeleteSaveClass(each.type);
    if (_settings.isShowDebugLog) Log::Info("All classes save data have been deleted successfully.");
    OnAllSaveClassesDeleted.Raise();
}

// Each capture writes to the value that the field's reset reads, so this belongs before a load,
// while the fields still hold their defaults. An int of 5 captured here goes back to 5; without
// the call it goes back to 0.
void LegacySaveManager::CacheSaveClassDefaults() {
    for (const Class& each : _classes) {
        for (const Field& field : each.fields) field.captureDefault();
    }
}

void LegacySaveManager::ResetSaveClass(std::type_index type) {
    const Class* found = Find(type);
    if (!found) return;
    for (const Field& field : found->fields) field.reset();
}

// An unknown type or field key changes nothing.
void LegacySaveManager::ResetField(std::type_index type, std::string_view key) {
    const Class* found = Find(type);
    if (!found) return;
    const auto field = std::ranges::find(found->fields, key, &Field::key);
    if (field != found->fields.end()) field->reset();
}

}  // namespace od::legacy
