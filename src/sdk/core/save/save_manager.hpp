#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/component.hpp"

namespace od::sdk {

/// Flags: the moments at which every class is saved.
enum class AutoSaveMode { None = 0, Pause = 1, Focus = 2, Quit = 4, All = 7 };

constexpr bool Includes(AutoSaveMode mode, AutoSaveMode moment) {
    return (static_cast<int>(mode) & static_cast<int>(moment)) != 0;
}

class SaveSync;

struct SaveManagerSettings {
    /// One info line for each class or field loaded, saved or deleted.
    bool isEnableLogs = false;
    AutoSaveMode autoSaveMode = AutoSaveMode::All;
};

/// Loads every registered save class from the encrypted local database when it is created, so it is created before
/// whatever reads one, and writes changed values back on request and on focus loss, pause and quit. A class is named
/// by its type: `SaveManager::SaveClass<WheelSaveData>()`. Failures are logged, and the values stay in memory for the
/// next save. Main thread only, but for `SaveClassMainThread`.
///
/// A frame lands whole or not at all: a save asked for in the middle of a frame waits for the frame's end, where all
/// that the frame asked for is written together, the classes of one database file in one transaction, with their
/// events. The frame's end itself, anything outside a frame (start-up, quit), a reinitialisation and the saves on focus
/// loss, pause and quit write at once; those first write what the frame under way asked for.
class SaveManager final : public Component {
public:
    using MemberNames = std::vector<std::string>;

    explicit SaveManager(SaveManagerSettings settings = {});
    ~SaveManager() override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Writes the members that changed in one transaction, which a crash of the process cannot undo; false when that
    /// failed, or, in the middle of a frame, when it cannot be written at the frame's end (the class is not loaded or a
    /// restore runs). Before the class is loaded, the save waits until it is.
    static bool SaveClass(std::type_index type, bool fromAutoSave = false);
    /// As `SaveClass` for each; the classes of one database file land in one transaction, all or none. False when any
    /// failed.
    static bool SaveClasses(std::span<const std::type_index> types, bool fromAutoSave = false);
    static bool SaveField(std::type_index type, const MemberNames& names);
    static bool SaveAllClasses(bool fromAutoSave = false);
    /// Saves the class with the next frame's end, also when asked outside a frame.
    static void SaveClassAtFrameEnd(std::type_index type);
    /// Saves at the main-thread dispatcher's next run.
    static void SaveClassMainThread(std::type_index type, bool fromAutoSave = false);
    static void LoadClass(std::type_index type, bool fromAutoLoad = false);
    static void LoadField(std::type_index type, const MemberNames& names);
    /// Deleting removes stored entries; the values in memory stay, and the next save writes them again.
    static void DeleteClass(std::type_index type);
    static void DeleteField(std::type_index type, const MemberNames& names);
    static void DeleteAllClasses();

    template <class T>
    static bool SaveClass(bool fromAutoSave = false) {
        return SaveClass(typeid(T), fromAutoSave);
    }
    template <class T>
    static void SaveClassMainThread(bool fromAutoSave = false) {
        SaveClassMainThread(typeid(T), fromAutoSave);
    }
    template <class T>
    static void LoadClass() {
        LoadClass(typeid(T));
    }
    template <class T>
    static void DeleteClass() {
        DeleteClass(typeid(T));
    }

    /// Closes everything, then loads and saves every class for the user id that holds now.
    static void ReInitialize(bool forceRestore);
    /// For a login that answers with another account: the saves are that user's from here on, and the user's files get
    /// every class, what the user had stored there and the rest as the game holds it, before the identity is stored
    /// for the next start. So a crash in between comes back as the user before, with all they had. False, with nothing
    /// changed, for an id that cannot be part of a file name.
    static bool SwitchUser(const std::string& userId, const std::string& password);
    /// While a restore runs, every write is refused.
    static bool IsRestoring();
    /// Whether the settings name a cloud database.
    static bool IsActiveSync();
    /// Null while there is no save manager.
    static SaveSync* Sync();
    static std::string UserId();
    /// Whether this device kept saves for the user before this run.
    static bool HadDatabaseAtStart(std::string_view userId);

    // For the conversion of an old save, which runs before the component exists.

    /// Loads the class without events.
    static void LoadDatabaseForLegacyConversion(std::type_index type);
    /// Writes the class without events; false when that failed.
    static bool SaveClassForLegacyConversion(std::type_index type);
    /// Whether the class's local record holds any of its values, which only a save of the class puts there. After
    /// `LoadDatabaseForLegacyConversion`.
    static bool HasStoredValuesForLegacyConversion(std::type_index type);

    static inline Event<std::type_index> OnBeforeSaveClass;
    /// The flag is `fromAutoSave` or `fromAutoLoad`.
    static inline Event<std::type_index, bool> OnClassSaved, OnClassLoaded;
    static inline Event<bool> OnAllClassesSaved, OnAllClassesLoaded;
    static inline Event<std::type_index, std::string> OnFieldSaved, OnFieldLoaded, OnFieldDeleted;
    static inline Event<std::type_index> OnClassDeleted;
    static inline Event<> OnAllClassesDeleted;
    static inline Event<> OnBeforeSaveWhenLosingFocus, OnBeforeSaveWhenPause, OnBeforeSaveWhenQuit;
    static inline Event<> OnRestoreStarted, OnRestoreFinished;

private:
    /// A write that failed, as on a full disk, is tried again with a frame's saves this often until it holds, so that
    /// it lands soon after the disk has room again rather than with its class's next change.
    static constexpr double kOwedRetrySeconds = 2;

    void AutoSave(AutoSaveMode moment, const Event<>& before) const;
    static Routine WriteOwed();

    SaveManagerSettings _settings;
    std::unique_ptr<SaveSync> _sync;
};

}  // namespace od::sdk
