/*
 * Runs the cloud side of saving as coroutines: each synced file gets its own set-up, while one
 * endless cycle stops and starts the sessions of the files already set up. A backend connection
 * logs in, groups the save classes by file and starts a SetUp for each, which opens the database,
 * waits for the download and hands it to Adopt. Only Adopt puts a database into `_open`, the map
 * that the cycle and the recovery work on. Set-ups, recoveries and database listeners belong to
 * `_files`, so Reset drops them together, whereas the cycle belongs to the object itself.
 */
#include "sdk/core/save/save_sync.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/scene/engine.hpp"
#include "sdk/core/identity/user_utils.hpp"
#include "sdk/core/save/save_files.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "sdk/core/save/save_system_remote_config.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/core/settings.hpp"

namespace od::sdk {
namespace {

using services::ClientResetStep;
using services::CloudSync;
using services::SyncedDatabase;

constexpr int kLoginTries = 6;
constexpr double kLoginRetrySeconds = 60;
constexpr double kIdleWaitSeconds = 5;
/// Spreads the bursts of all players over time.
constexpr float kCooldownSpreadSeconds = 30;
constexpr std::string_view kSessionTag = "CreateFlexibleSyncConfiguration";
constexpr std::string_view kWatchTag = "SubscribePropertyChanged";

std::string NameOf(const std::filesystem::path& file) {
    return file.filename();
}

std::string SyncedRecordId(const SaveDefinition& definition) {
    return RecordId(definition, SaveFieldType::Synced, UserUtils::ConstantUserId());
}

bool HasSyncedMember(const SaveDefinition& definition) {
    return std::ranges::count(definition.members, SaveFieldType::Synced, &SavedMember::mode) > 0;
}

// Only the manual fallback passes its reason on. The other steps log a fixed text through Log,
// which does not ask SDKLog's level.
void LogClientReset(ClientResetStep step, const std::string& reason) {
    switch (step) {
        case ClientResetStep::BeforeReset: return Log::Warning("ClientReset -> OnBeforeReset has called.");
        case ClientResetStep::AfterRecovery: return Log::Warning("ClientReset -> OnAfterRecovery has called.");
        case ClientResetStep::AfterDiscard: return Log::Warning("ClientReset -> OnAfterDiscard has called.");
        case ClientResetStep::ManualFallback:
            Log::Warning("ClientReset -> ManualResetFallback has called.");
            return SDKLog::Error(reason, kSessionTag);
    }
}

/// Finishes the restore however its routine ends, since an unfinished one would refuse every later save.
class RestoreInProgress {
public:
    explicit RestoreInProgress(SaveDatabases& databases) : _databases(databases) { databases.RequestRestoreStart(); }
    // A copy would request the finish a second time, while the first restore might still be
    // running.
    RestoreInProgress(const RestoreInProgress&) = delete;
    RestoreInProgress& operator=(const RestoreInProgress&) = delete;
    ~RestoreInProgress() { _databases.RequestRestoreFinish(); }

private:
    SaveDatabases& _databases;
};

}  // namespace

// The cycle starts at once, with nothing open yet, and merely idles until Adopt adds a file. The
// cooldown has no random part until the remote config has loaded.
SaveSync::SaveSync(SaveDatabases& databases)
    : _databases(databases),
      _usedServerAddress(Settings::Get().SelectedQorvaneBackendServerUrl),
      _stopWaitTime(SaveSystemRemoteConfig::SyncSessionStopWaitTime),
      _totalStartCooldown(SaveSystemRemoteConfig::SyncSessionStartCooldown) {
    if (!SaveManager::IsActiveSync()) Log::Warning("The database app id is empty. Synced databases need one.");
    Start(Cycle());
}

// The token source is stored before Connect starts, as LogIn calls it. It is called anew for each
// login, so a retry minutes later does not send the token of the first attempt.
void SaveSync::OnBackendConnected(const std::string& serverAddress, TokenSource token) {
    _token = std::move(token);
    Start(Connect(serverAddress != _usedServerAddress));
}

// With the default cooldown of 60 and a draw of 12.5 the total is 72.5 seconds. The cycle reads
// the cooldown while it waits, so a new value counts even for a wait under way; a new stop time
// counts from the next wait on, whose deadline is worked out at its start.
void SaveSync::OnRemoteConfigLoaded() {
    _stopWaitTime = SaveSystemRemoteConfig::SyncSessionStopWaitTime;
    _totalStartCooldown = SaveSystemRemoteConfig::SyncSessionStartCooldown + Rng().Range(0.0f, kCooldownSpreadSeconds);
}

void SaveSync::Reset() {
    // The routines and listeners go before the map, since Recover looks its file up in `_open`
    // with `at`, which throws where the file is missing.
    _files.Clear();
    _open.clear();
    _usedServerAddress = Settings::Get().SelectedQorvaneBackendServerUrl;
}

Routine SaveSync::Connect(bool reinitialize) {
    try {
        if (SaveManager::IsActiveSync()) co_await LogIn();
        if (reinitialize) SaveManager::ReInitialize(false);
        // Where sync is inactive the login is skipped, but a changed server still reinitialises
        // before the routine ends here.
        if (!SaveManager::IsActiveSync()) co_return;

        // Classes that share a file are set up together, so that the file is opened once. The
        // pointers are kept by the set-ups and listeners, so the definitions must outlive them.
        std::map<Path, Classes> files;
        for (const SaveDefinition& definition : SaveClassList::All()) {
            if (!HasSyncedMember(definition)) continue;
            files[DatabaseFile(definition, SaveFieldType::Synced, UserUtils::ConstantUserId())].push_back(&definition);
        }
        // SetUp takes both by value, because this map is gone once Connect ends while the set-ups
        // are still waiting.
        for (const auto& [file, classes] : files) _files.Start(SetUp(file, classes));
    } catch (const std::exception& error) {
        SDKLog::Error(error.what(), "Connect");
    }
}

Routine SaveSync::LogIn() {
    const std::string appId = Settings::Get().SDKConfigs["DatabaseAppId"];
    const std::string token = _token();
    co_await CloudSync::Current().LogIn(appId, token);
    SDKLog::Info("Logged in to the cloud database.", "LogIn");
}

Routine SaveSync::WaitForUser() {
    // The first attempt comes at once and the other five each wait 60 seconds before them, so
    // giving up takes at least 300 seconds. With a user present the loop is skipped.
    for (int attempt = 1; attempt <= kLoginTries && !CloudSync::Current().HasUser(); ++attempt) {
        if (attempt > 1) co_await RealSeconds(kLoginRetrySeconds);
        SDKLog::Error(fmt::format("The cloud database has no user. Logging in again, attempt {}.", attempt), "Open");
        co_await LogIn();
    }
    if (!CloudSync::Current().HasUser()) throw std::runtime_error("The login attempts are exhausted.");
}

Routine SaveSync::SetUp(Path file, Classes classes) {
    try {
        co_await WaitForUser();
        // Whether the file is new must be settled before the wait below: afterwards the downloaded
        // records would make it look used, and Adopt would not restore them.
        const Database database = Open(file, classes);
        // Also true of a file whose first download was cut short, which must not put defaults over the cloud's values.
        const bool isNew = database->Records()->All().empty();
        if (isNew) SDKLog::Info("New synced file: " + NameOf(file), "SetUp");

        SDKLog::Warning("Synchronisation of the subscription has started: " + NameOf(file), "SetUp");
        // There is no deadline: a device that stays offline remains here, its file not yet in
        // `_open` and so untouched by the cycle.
        co_await Until([&database] { return database->IsSubscribed() && database->HasDownloaded(); });
        SDKLog::Warning("Synchronisation of the subscription has finished: " + NameOf(file), "SetUp");
        Adopt(file, database, classes, isNew);
    } catch (const std::exception& error) {
        SDKLog::Error(fmt::format("{} cannot be synchronised. {}", NameOf(file), error.what()), "SetUp");
    }
}

SaveSync::Database SaveSync::Open(const Path& file, const Classes& classes) {
    // A later connection goes on with the same copy: a second one would not see what is written to the first.
    if (const auto open = _open.find(file); open != _open.end()) {
        open->second->StartSession();
        return open->second;
    }
    SDKLog::Info("Opening the synced file " + NameOf(file));
    const Database database = CloudSync::Current().Open(file, Settings::Get().Secrets["SaveKey"]);
    SDKLog::Info("Opened the synced file " + NameOf(file));

    _files.Listen(database->OnClientReset, LogClientReset);
    _files.Listen(database->OnSessionError, [](int code, const std::string& message) {
        SDKLog::Error(fmt::format("Error code : {} - Message : {}", code, message), kSessionTag);
    });
    // The file and classes are captured by value, as the references end with this call. A file can
    // hold records of several classes, so the id picks the one to recover. Before Adopt has
    // entered the file nothing is recovered, since Adopt itself does the first restore.
    _files.Listen(database->OnRecordInvalidated, [this, file, classes](const std::string& id) {
        if (!_open.contains(file)) return;
        for (const SaveDefinition* definition : classes) {
            if (SyncedRecordId(*definition) == id) _files.Start(Recover(file, definition, id));
        }
    });
    return database;
}

void SaveSync::Adopt(const Path& file, const Database& database, const Classes& classes, bool isNew) {
    const std::shared_ptr<RecordStore>& records = database->Records();
    SDKLog::Info(fmt::format("{} holds {} records.", NameOf(file), records->All().size()));
    // The cloud wins only on a new file that the download has filled. A new file that is still
    // empty has nothing to restore, and in a file used before, the local values are written over
    // the synced ones below.
    if (isNew && !records->All().empty()) {
        // This block must close before the writes below, because saves are refused while a restore
        // is in progress. A class without a record in the cloud keeps its local values.
        const RestoreInProgress restore(_databases);
        for (const SaveDefinition* definition : classes) {
            if (const auto* synced = records->Find(SyncedRecordId(*definition)))
                Restore(*definition, synced, "Restore");
        }
    }
    UserUtils::CheckUserId();
    _open[file] = database;
    for (const SaveDefinition* definition : classes) {
        _databases.AttachSynced(*definition, records);
        _databases.Write(*definition, SaveFieldType::Synced, definition->members);
    }
    // The request stays set until the cycle next starts the sessions, so it is not lost if the
    // cycle is still waiting for uploads.
    RequestStart();
}

// The order matters: the record is merged into the local file, the members are read back from it,
// and only then does the callback see the restored values. Adopt passes only records it has found;
// a null one can come from Recover, and then the members are read from the local file as it
// stands.
void SaveSync::Restore(const SaveDefinition& definition, const SavePrefRecord* synced, std::string_view tag) {
    if (synced) {
        _databases.MergeIntoLocal(definition, *synced);
    } else {
        Log::Error(
            "Attempted to write to local file from synced file but failed because synced file is null. Class : "
            "{}Synced",
            definition.Key());
    }
    _databases.Read(definition, definition.members);
    if (!definition.onRestored) return;
    definition.onRestored();
    SDKLog::Info(fmt::format("Invoked OnRestored method at {}", definition.qualifiedName), tag);
}

Routine SaveSync::Recover(Path file, const SaveDefinition* definition, std::string recordId) {
    SDKLog::Warning(fmt::format("Record {} has changed: IsValid", recordId), kWatchTag);
    const Database database = _open.at(file);
    const RestoreInProgress restore(_databases);
    // A session that stops meanwhile ends the wait: nothing can be saved while it lasts.
    co_await Until(
        [&database] { return !database->IsSessionActive() || (database->HasUploaded() && database->HasDownloaded()); });
    Restore(*definition, database->Records()->Find(recordId), kWatchTag);
    SaveManager::SaveClass(definition->type);
}

Routine SaveSync::Cycle() {
    while (true) {
        co_await WaitForSessions("WaitForUploads", &SyncedDatabase::HasUploaded);
        co_await WaitForSessions("WaitForDownloads", &SyncedDatabase::HasDownloaded);
        // A forced start leaves the sessions running and skips the cooldown.
        if (_forceStart) {
            SDKLog::Info("Stopping progress of sync sessions has canceled.", "Cycle");
        } else {
            for (const auto& [file, database] : _open) {
                database->StopSession();
                SDKLog::Info("Sync session stopped: " + NameOf(file), "Cycle");
            }
            const double stoppedAt = Time::RealElapsed();
            // The cooldown counts from the stop, not from the request. With 60 seconds, a request
            // 20 seconds after the stop waits another 40, and one after 200 seconds starts at
            // once.
            co_await Until([this, &stoppedAt] {
                return _forceStart || (_startRequested && Time::RealElapsed() - stoppedAt >= _totalStartCooldown);
            });
        }
        for (const auto& [file, database] : _open) {
            database->StartSession();
            SDKLog::Info("Sync session started: " + NameOf(file), "Cycle");
        }
        // Cleared only after the start, so that a request made during the coming waits is kept for
        // the next round.
        _startRequested = _forceStart = false;
    }
}

Routine SaveSync::WaitForSessions(std::string_view name, Progress isDone) {
    if (_open.empty()) {
        co_await RealSeconds(kIdleWaitSeconds);
        co_return;
    }
    const double deadline = Time::RealElapsed() + _stopWaitTime;
    while (true) {
        // Yielding before the first check makes every pass take at least a frame, so the endless
        // cycle cannot spin when all sessions are done already.
        co_await NextFrame();
        // Checked before the deadline, so that work finished in the last frame is no timeout. If
        // Reset empties the map during the wait, this holds as well and ends it.
        if (std::ranges::all_of(_open, [isDone](const auto& open) { return std::invoke(isDone, open.second); })) break;
        if (_forceStart || Time::RealElapsed() >= deadline) {
            const char* reason = _forceStart ? "Forced start sync session. Canceled" : "Timeout";
            SDKLog::Warning(fmt::format("{} task : {}", reason, name), "WaitForSessions");
            break;
        }
    }
    SDKLog::Warning(fmt::format("Completed task : {}", name), "WaitForSessions");
}

}  // namespace od::sdk
