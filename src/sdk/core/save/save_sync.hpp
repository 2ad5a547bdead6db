#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scope.hpp"
#include "sdk/core/save/save_databases.hpp"
#include "services/cloud_sync/cloud_sync.hpp"

namespace od::sdk {

/// Mirrors the synced members of the save classes into the cloud once the backend has connected, and restores them on a
/// new device. Sessions run in bursts, to spare battery and data. Whatever goes wrong here is logged and leaves local
/// saving alone.
class SaveSync final : public Scope {
public:
    /// Answers the backend's present authorisation token.
    using TokenSource = std::function<std::string()>;

    explicit SaveSync(SaveDatabases& databases);

    void OnBackendConnected(const std::string& serverAddress, TokenSource token);
    void OnRemoteConfigLoaded();
    /// Asks for a burst once the cooldown has passed.
    void RequestStart() { _startRequested = true; }
    /// Asks for a burst now.
    void ForceStart() { _forceStart = true; }
    /// For a reinitialisation: closes the synced databases until the next connection and notes the selected server.
    void Reset();

private:
    using Path = std::filesystem::path;
    using Classes = std::vector<const SaveDefinition*>;
    using Database = std::shared_ptr<services::SyncedDatabase>;
    using Progress = bool (services::SyncedDatabase::*)() const;

    Routine Connect(bool reinitialize);
    Routine LogIn();
    Routine SetUp(Path file, Classes classes);
    Routine WaitForUser();
    Database Open(const Path& file, const Classes& classes);
    void Adopt(const Path& file, const Database& database, const Classes& classes, bool isNew);
    void Restore(const SaveDefinition& definition, const SavePrefRecord* synced, std::string_view tag);
    Routine Recover(Path file, const SaveDefinition* definition, std::string recordId);

    Routine Cycle();
    Routine WaitForSessions(std::string_view name, Progress isDone);

    SaveDatabases& _databases;
    std::map<Path, Database> _open;
    /// Owns what belongs to the present user's files.
    Scope _files;
    TokenSource _token;
    std::string _usedServerAddress;

    float _stopWaitTime;
    float _totalStartCooldown;
    bool _startRequested = false;
    bool _forceStart = false;
};

}  // namespace od::sdk
