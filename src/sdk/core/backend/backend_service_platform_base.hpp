#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/reachability.hpp"
#include "engine/scene/scope.hpp"
#include "sdk/core/backend/backend_records.hpp"

namespace od::sdk {

struct QueryOptions {
    /// A query's variables, or an action's extra parameters.
    std::optional<DataDictionary> variables;
    bool cancelableInBackground = false;
    std::chrono::seconds timeout{8};
};

/// Something the player earned or spent, for the server to book.
struct SyncedChange {
    std::string reward;
    std::string consumeType;
    std::string source;
    std::int64_t value = 0;
    std::int64_t count = 0;
};

/// What the backend's operations take. Any callback may be empty.
struct BackendTypes {
    using Names = std::vector<std::string>;
    using KeyMap = std::map<std::string, std::string>;
    /// Judges the cached events, each a name and a value.
    using CachedEventsCheck = std::function<bool(const std::vector<std::pair<std::string, std::int64_t>>&)>;

    using DoneCallback = std::function<void(bool success)>;
    using UserDataCallback = std::function<void(bool success, const DataDictionary&)>;
    using UsernameCallback = std::function<void(bool success, const Names& errors, const std::string& username)>;
    using EventDataCallback = std::function<void(bool success, const EventData&)>;
    using LeaderboardCallback = std::function<void(bool success, const LeaderboardFriendsData&)>;
    using QueryCallback = std::function<void(bool success, const std::optional<Data>&)>;
    using AccountCallback = std::function<void(bool success, const std::string& userId, const std::string& password)>;
};

/// The maker's game server.
class BackendServicePlatformBase : public Scope, public BackendTypes {
public:
    bool IsInitialized() const { return _isInitialized; }
    virtual bool IsAdmin() const = 0;
    /// A secret.
    virtual std::string AuthorizationToken() const = 0;
    virtual void Initialize(bool dataSharable) = 0;
    /// Connects again, for the user id that holds now.
    virtual void ForceInitialize(DoneCallback done) = 0;
    virtual void DataSharableChanged(bool /*dataSharable*/) {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnNetworkReachabilityChanged(NetworkReach /*before*/, NetworkReach /*now*/) {}
    virtual void OnShutdown() {}

    virtual void SyncData(const SyncedChange& change, bool syncImmediately) = 0;
    virtual void SyncCachedData(bool forceUpdateUserData) = 0;
    virtual std::string GetCacheEventsLog() const = 0;
    virtual std::string GetAllCacheEventsLog() const = 0;

    virtual void GetUserDataRequestWithAllKeys(UserDataCallback done) = 0;
    virtual void GetUserDataRequestWithSpecificKeys(UserDataCallback done, const Names& keys) = 0;
    virtual void SetUsername(const std::string& name, UsernameCallback done) = 0;
    virtual void GetEventData(const std::string& eventId, EventDataCallback done) = 0;
    virtual void GetBundleData(const std::string& bundleId, EventDataCallback done) = 0;
    virtual void GetFriendsLeaderboardData(LeaderboardCallback done) = 0;
    virtual void CancelAllQueries() = 0;

    virtual void SendQuery(const std::string& query, const QueryOptions& options, QueryCallback done) = 0;
    virtual void SendQueryForJson(const std::string& jsonKey, const std::string& query, const QueryOptions& options,
                                  QueryCallback done) = 0;
    virtual void SendAction(const std::string& actionQuery, const std::string& actionId, const QueryOptions& options,
                            QueryCallback done) = 0;

    virtual void ConnectFacebook(const std::string& token, const Names& friendIds, AccountCallback done) = 0;
    virtual void FeedFacebookFriends(const std::string& token, const Names& friendIds, DoneCallback done) = 0;

    DataDictionary UserDataDictionary;
    DataDictionary BackendDataDictionary;
    Names UserDataKeys, AddableUserDataKeys, SynchronizedUserDataKeys;
    KeyMap SyncDataKeyToUserDataKeyMap;
    CachedEventsCheck IsValidCachedEvents;

    Event<> OnInitializeFinished;
    /// The names of the changed fields.
    Event<Names> OnUserDataUpdated;
    /// The server's address, whether this is the first sign-in, and whether the first connection of this run.
    Event<std::string, bool, bool> OnConnected;

protected:
    /// Only the first call counts.
    void InitializeFinished() {
        if (!std::exchange(_isInitialized, true)) OnInitializeFinished.Raise();
    }

private:
    bool _isInitialized = false;
};

}  // namespace od::sdk
