#include "sdk/core/save/save_manager.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include "engine/core/log.hpp"
#include "engine/scene/engine.hpp"
#include "sdk/core/backend/backend_service_manager.hpp"
#include "sdk/core/generic_utilities.hpp"
#include "sdk/core/identity/user_utils.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/remote_config/remote_config_manager.hpp"
#include "sdk/core/save/save_databases.hpp"
#include "sdk/core/save/save_files.hpp"
#include "sdk/core/save/save_sync.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/core/settings.hpp"
#include "sdk/core/vireo_main_thread_dispatcher.hpp"

namespace od::sdk {
namespace {

/// A save asked for in the middle of a frame: every member of the class, or only those named.
struct FrameSave {
    std::type_index type;
    bool isWhole = false;
    SaveManager::MemberNames names;
    bool fromAutoSave = true;
};

void WriteFrame();

/// An engine module, so that it is there before the component and the databases close with the engine. A system, so
/// that it writes the frame's saves at the frame's end.
struct SaveState final : System {
    void OnPhase(Phase phase) override {
        if (phase == Phase::FrameEnd) WriteFrame();
    }

    SaveDatabases databases;
    /// Asked for during the frame under way, in the order asked; a class once.
    std::vector<FrameSave> frame;
    /// Whether a save of all classes is among them, and whether only automatic ones asked for it.
    std::optional<bool> allFromAutoSave;
    /// Before any is opened, which may make one.
    std::vector<std::string> usersWithDatabase = UserIdsWithDatabase();
    Handle<SaveManager> manager;
    /// Asked to be saved before they were loaded.
    std::set<std::type_index> overdue;
    bool hasInitialValues = false;
    bool isEnableLogs = false;
};

SaveState& State() {
    return Use<SaveState>();
}

SaveDatabases& Databases() {
    return State().databases;
}

void SetInitialValuesOnce() {
    if (std::exchange(State().hasInitialValues, true)) return;
    for (const SaveDefinition& definition : SaveClassList::All()) {
        if (definition.setInitialValues) definition.setInitialValues();
    }
}

const SaveDefinition* Registered(std::type_index type) {
    const SaveDefinition* definition = SaveClassList::Find(type);
    if (!definition && State().manager) Log::Error("{} is not a registered save class", type.name());
    return definition;
}

std::vector<SavedMember> MembersNamed(const SaveDefinition& definition, const SaveManager::MemberNames& names) {
    std::vector<SavedMember> members;
    for (const std::string& name : names) {
        const auto found = std::ranges::find(definition.members, name, &SavedMember::key);
        if (found != definition.members.end()) {
            members.push_back(*found);
        } else {
            Log::Error("{} has no saved member named {}", definition.qualifiedName, name);
        }
    }
    return members;
}

void ReportClass(std::string_view verb, const SaveDefinition& definition, const char* tag = __builtin_FUNCTION()) {
    if (State().isEnableLogs) SDKLog::Info(fmt::format("{} save class : {}", verb, definition.qualifiedName), tag);
}

void ReportFields(std::string_view verb, const SaveDefinition& definition, const SaveManager::MemberNames& names,
                  const Event<std::type_index, std::string>& event, const char* tag = __builtin_FUNCTION()) {
    if (State().isEnableLogs) {
        SDKLog::Info(
            fmt::format("{} field at {}. Field names : {}", verb, definition.qualifiedName, JoinWithCommas(names)),
            tag);
    }
    for (const std::string& name : names) event.Raise(definition.type, name);
}

void Load(const SaveDefinition& definition, SaveDatabases::Members members, bool createsRecord = true) {
    SetInitialValuesOnce();
    Databases().OpenLocal(definition, createsRecord);
    Databases().Read(definition, members);
}

void LoadWhole(std::type_index type, bool fromAutoLoad, bool createsRecord) {
    const SaveDefinition* definition = Registered(type);
    if (!definition) return;
    Load(*definition, definition->members, createsRecord);
    ReportClass("Loaded", *definition, "LoadClass");
    SaveManager::OnClassLoaded.Raise(type, fromAutoLoad);
}

/// Whether each was saved. Those of one database file land together.
std::vector<bool> Save(std::span<const SaveDatabases::Writing> writings) {
    std::vector<bool> saved(writings.size(), false);
    std::vector<SaveDatabases::Writing> attached, synced;
    std::vector<std::size_t> places;
    for (std::size_t index = 0; index < writings.size(); ++index) {
        const SaveDefinition& definition = *writings[index].definition;
        if (!Databases().IsAttached(definition, SaveFieldType::Local)) {
            State().overdue.insert(definition.type);
            continue;
        }
        attached.push_back(writings[index]);
        places.push_back(index);
        if (Databases().IsAttached(definition, SaveFieldType::Synced)) synced.push_back(writings[index]);
    }
    const std::vector<bool> written = Databases().Write(SaveFieldType::Local, attached);
    for (std::size_t index = 0; index < written.size(); ++index) saved[places[index]] = written[index];
    if (!synced.empty()) {
        Databases().Write(SaveFieldType::Synced, synced);
        SaveManager::Sync()->RequestStart();
    }
    return saved;
}

/// Writes them, those of one database file in one transaction, with their events. Whether all were written.
bool Write(std::span<const FrameSave> saves) {
    std::vector<SaveDatabases::Writing> writings;
    std::vector<std::vector<SavedMember>> named;
    named.reserve(saves.size());
    std::vector<const FrameSave*> written;
    for (const FrameSave& save : saves) {
        const SaveDefinition* definition = Registered(save.type);
        if (!definition) continue;
        if (save.isWhole) {
            SaveManager::OnBeforeSaveClass.Raise(save.type);
            writings.push_back({definition, definition->members});
        } else {
            writings.push_back({definition, named.emplace_back(MembersNamed(*definition, save.names))});
        }
        written.push_back(&save);
    }
    const std::vector<bool> saved = Save(writings);
    for (std::size_t index = 0; index < writings.size(); ++index) {
        if (!saved[index]) continue;
        const SaveDefinition& definition = *writings[index].definition;
        if (written[index]->isWhole) {
            ReportClass("Saved", definition);
            SaveManager::OnClassSaved.Raise(definition.type, written[index]->fromAutoSave);
        }
        // Also for the fields of a class that the same frame saved whole.
        if (!written[index]->names.empty()) {
            ReportFields("Saved", definition, written[index]->names, SaveManager::OnFieldSaved);
        }
    }
    return written.size() == saves.size() && std::ranges::all_of(saved, std::identity());
}

std::vector<FrameSave> AllClasses(bool fromAutoSave) {
    std::vector<FrameSave> saves;
    for (const SaveDefinition& definition : SaveClassList::All()) {
        saves.push_back({definition.type, true, {}, fromAutoSave});
    }
    return saves;
}

bool WriteAll(bool fromAutoSave) {
    if (SaveClassList::All().empty()) {
        Log::Info("Could not find any class with SaveDefinitionClass attribute.");
        return true;
    }
    const bool saved = Write(AllClasses(fromAutoSave));
    SaveManager::OnAllClassesSaved.Raise(fromAutoSave);
    return saved;
}

/// In the middle of a frame a save waits for the frame's end, so that no part of a frame lands without the rest.
bool WaitsForFrameEnd() {
    return State().manager && Engine::Current().IsInFrame();
}

/// Adds them to the frame's saves. Whether they can be written, as far as that is known before the frame's end.
bool JoinFrame(std::span<const FrameSave> saves) {
    bool canWrite = true;
    for (const FrameSave& save : saves) {
        const SaveDefinition* definition = Registered(save.type);
        if (!definition) {
            canWrite = false;
            continue;
        }
        canWrite = canWrite && Databases().IsAttached(*definition, SaveFieldType::Local) && !Databases().IsRestoring();
        std::vector<FrameSave>& frame = State().frame;
        auto joined = std::ranges::find(frame, save.type, &FrameSave::type);
        if (joined == frame.end()) joined = frame.insert(frame.end(), FrameSave{save.type, false, {}, true});
        joined->isWhole = joined->isWhole || save.isWhole;
        joined->names.insert(joined->names.end(), save.names.begin(), save.names.end());
        joined->fromAutoSave = joined->fromAutoSave && save.fromAutoSave;
    }
    return canWrite;
}

/// The saves asked for since the last frame's end. One asked for meanwhile waits for the next.
void WriteFrame() {
    std::vector<FrameSave> saves = std::exchange(State().frame, {});
    const std::optional<bool> all = std::exchange(State().allFromAutoSave, std::nullopt);
    if (!saves.empty()) Write(saves);
    if (all) SaveManager::OnAllClassesSaved.Raise(*all);
}

/// Without `createsRecords`, the records that are not there are made by the save of every class that follows.
void LoadAllClasses(bool createsRecords) {
    for (const SaveDefinition& definition : SaveClassList::All()) LoadWhole(definition.type, false, createsRecords);
    for (const std::type_index type : std::exchange(State().overdue, {})) SaveManager::SaveClass(type);
    SaveManager::OnAllClassesLoaded.Raise(true);
}

}  // namespace

SaveManager::SaveManager(SaveManagerSettings settings) : _settings(settings) {}

SaveManager::~SaveManager() = default;

void SaveManager::OnCreate() {
    if (State().manager) return Destroy();
    State().manager = this;
    State().isEnableLogs = _settings.isEnableLogs;
    SetInitialValuesOnce();
    SDKLog::SetLogLevel(Settings::Get().LogLevel, false);
    LoadAllClasses(true);
    _sync = std::make_unique<SaveSync>(Databases());
    Start(WriteOwed());

    Engine& engine = Engine::Current();
    Listen(engine.AfterFocusChanged, [this](bool focused) {
        if (focused) return;
        AutoSave(AutoSaveMode::Focus, OnBeforeSaveWhenLosingFocus);
        _sync->ForceStart();
    });
    // A journal that is lost, or damaged, while the game is away then costs nothing.
    Listen(engine.AfterPauseChanged, [this](bool paused) {
        if (!paused) return;
        AutoSave(AutoSaveMode::Pause, OnBeforeSaveWhenPause);
        Databases().Checkpoint();
    });
    Listen(engine.AfterQuit, [this] {
        AutoSave(AutoSaveMode::Quit, OnBeforeSaveWhenQuit);
        Databases().Checkpoint();
    });
}

void SaveManager::OnStart() {
    if (!_sync) return;
    if (const Handle<BackendServiceManager> backend = MarketingSDK::BackendServiceManager()) {
        Listen(backend->OnConnected, [this, backend](const std::string& serverAddress, bool, bool) {
            _sync->OnBackendConnected(serverAddress, [backend] { return backend->AuthorizationToken(); });
        });
    }
    if (RemoteConfigManager* remoteConfig = MarketingSDK::RemoteConfig()) {
        Listen(remoteConfig->OnLoadingCompleted, [this] { _sync->OnRemoteConfigLoaded(); });
    }
}

void SaveManager::OnDestroy() {
    if (State().manager.Get() != this) return;
    WriteFrame();
    State().manager = nullptr;
    _sync.reset();
    Databases().CloseAll();
    for (EventBase* event : std::initializer_list<EventBase*>{
             &OnBeforeSaveClass, &OnClassSaved, &OnClassLoaded, &OnAllClassesSaved, &OnAllClassesLoaded, &OnFieldSaved,
             &OnFieldLoaded, &OnFieldDeleted, &OnClassDeleted, &OnAllClassesDeleted, &OnBeforeSaveWhenLosingFocus,
             &OnBeforeSaveWhenPause, &OnBeforeSaveWhenQuit, &OnRestoreStarted, &OnRestoreFinished}) {
        event->RemoveAllListeners();
    }
}

Routine SaveManager::WriteOwed() {
    while (true) {
        co_await RealSeconds(kOwedRetrySeconds);
        std::vector<FrameSave> saves;
        for (const std::type_index type : Databases().Owed()) saves.push_back({type, true, {}, true});
        JoinFrame(saves);
    }
}

void SaveManager::AutoSave(AutoSaveMode moment, const Event<>& before) const {
    // What a frame asked for lands first, whatever the mode: after a quit no frame's end comes.
    WriteFrame();
    if (!Includes(_settings.autoSaveMode, moment)) return;
    before.Raise();
    WriteAll(true);
}

bool SaveManager::SaveClass(std::type_index type, bool fromAutoSave) {
    return SaveClasses(std::array{type}, fromAutoSave);
}

bool SaveManager::SaveClasses(std::span<const std::type_index> types, bool fromAutoSave) {
    std::vector<FrameSave> saves;
    for (const std::type_index type : types) saves.push_back({type, true, {}, fromAutoSave});
    return WaitsForFrameEnd() ? JoinFrame(saves) : Write(saves);
}

bool SaveManager::SaveField(std::type_index type, const MemberNames& names) {
    const std::array saves{FrameSave{type, false, names, false}};
    return WaitsForFrameEnd() ? JoinFrame(saves) : Write(saves);
}

bool SaveManager::SaveAllClasses(bool fromAutoSave) {
    if (!WaitsForFrameEnd()) return WriteAll(fromAutoSave);
    State().allFromAutoSave = State().allFromAutoSave.value_or(true) && fromAutoSave;
    return JoinFrame(AllClasses(fromAutoSave));
}

void SaveManager::SaveClassAtFrameEnd(std::type_index type) {
    JoinFrame(std::array{FrameSave{type, true, {}, false}});
}

void SaveManager::SaveClassMainThread(std::type_index type, bool fromAutoSave) {
    VireoMainThreadDispatcher::Enqueue([type, fromAutoSave] { SaveClass(type, fromAutoSave); });
}

void SaveManager::LoadClass(std::type_index type, bool fromAutoLoad) {
    LoadWhole(type, fromAutoLoad, true);
}

void SaveManager::LoadField(std::type_index type, const MemberNames& names) {
    const SaveDefinition* definition = Registered(type);
    if (!definition) return;
    Load(*definition, MembersNamed(*definition, names));
    ReportFields("Loaded", *definition, names, OnFieldLoaded);
}

void SaveManager::DeleteClass(std::type_index type) {
    const SaveDefinition* definition = Registered(type);
    if (!definition) return;
    Databases().ClearLocal(*definition);
    ReportClass("Deleted", *definition);
    OnClassDeleted.Raise(type);
}

void SaveManager::DeleteField(std::type_index type, const MemberNames& names) {
    const SaveDefinition* definition = Registered(type);
    if (!definition) return;
    Databases().DeleteLocal(*definition, MembersNamed(*definition, names));
    ReportFields("Deleted", *definition, names, OnFieldDeleted);
}

void SaveManager::DeleteAllClasses() {
    for (const SaveDefinition& definition : SaveClassList::All()) DeleteClass(definition.type);
    OnAllClassesDeleted.Raise();
}

void SaveManager::ReInitialize(bool forceRestore) {
    if (forceRestore) Databases().RequestRestoreStart();
    // What the frame changed so far belongs to the user it was changed for.
    WriteFrame();
    if (SaveSync* sync = Sync()) sync->Reset();
    Databases().CloseAll();
    // Each file then holds all of its classes after one transaction, or none of what it did not hold before.
    LoadAllClasses(false);
    WriteAll(true);
    if (forceRestore) Databases().RequestRestoreFinish();
}

bool SaveManager::SwitchUser(const std::string& userId, const std::string& password) {
    if (!UserUtils::HoldUserIdAndPassword(userId, password)) return false;
    ReInitialize(true);
    // Only now does the next start look for the new user's files, which hold all that the game shows as theirs.
    return UserUtils::SetUserIdAndPassword(userId, password);
}

bool SaveManager::IsRestoring() {
    return Databases().IsRestoring();
}

bool SaveManager::IsActiveSync() {
    return !Settings::Get().SDKConfigs["DatabaseAppId"].empty();
}

SaveSync* SaveManager::Sync() {
    return State().manager ? State().manager->_sync.get() : nullptr;
}

std::string SaveManager::UserId() {
    return UserUtils::ConstantUserId();
}

bool SaveManager::HadDatabaseAtStart(std::string_view userId) {
    return std::ranges::find(State().usersWithDatabase, userId) != State().usersWithDatabase.end();
}

void SaveManager::LoadDatabaseForLegacyConversion(std::type_index type) {
    if (const SaveDefinition* definition = Registered(type)) Load(*definition, definition->members);
}

bool SaveManager::SaveClassForLegacyConversion(std::type_index type) {
    const SaveDefinition* definition = Registered(type);
    return definition && Databases().Write(*definition, SaveFieldType::Local, definition->members);
}

bool SaveManager::HasStoredValuesForLegacyConversion(std::type_index type) {
    const SaveDefinition* definition = Registered(type);
    return definition && Databases().HasLocalValues(*definition);
}

}  // namespace od::sdk
