#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/backend/backend_service_platform_base.hpp"
#include "sdk/core/manager_base.hpp"

namespace od::sdk {

class AuthenticationsManager;
struct Friend;

/// The game's way to its server. A login with the social network moves the player to the account that belongs to it.
class BackendServiceManager final : public ManagerBase, public BackendTypes {
public:
    /// A failure, and an answer that is no `T`, come with an empty `T`.
    template <class T>
    using Answer = std::function<void(bool success, const T&)>;

    explicit BackendServiceManager(AuthenticationsManager& authentication);

    void Initialize(bool dataSharable, bool isFirstSession, DateTime firstSessionTime) override;
    void ForceInitialize(DoneCallback done = {});
    void OnFocusChanged(bool focused) override { _platform->OnFocusChanged(focused); }
    void OnNetworkReachabilityChanged(NetworkReach before, NetworkReach now) override;
    void OnShutdown() override { _platform->OnShutdown(); }

    bool IsInitialized() const { return _platform->IsInitialized(); }
    bool IsAdmin() const { return _platform->IsAdmin(); }
    /// A secret.
    std::string AuthorizationToken() const { return _platform->AuthorizationToken(); }
    const DataDictionary& UserDataDictionary() const { return _platform->UserDataDictionary; }
    const DataDictionary& BackendDataDictionary() const { return _platform->BackendDataDictionary; }

    void SetIsValidCachedEvents(CachedEventsCheck check) { _platform->IsValidCachedEvents = std::move(check); }
    void SetSyncDataKeyToUserDataKeyMap(KeyMap map) { _platform->SyncDataKeyToUserDataKeyMap = std::move(map); }
    void SyncData(const SyncedChange& change, bool syncImmediately = true) {
        _platform->SyncData(change, syncImmediately);
    }
    void SyncCachedData(bool forceUpdateUserData) { _platform->SyncCachedData(forceUpdateUserData); }
    std::string GetCachedEventsLog() const { return _platform->GetCacheEventsLog(); }
    std::string GetAllCachedEventsLog() const { return _platform->GetAllCacheEventsLog(); }

    void GetUserDataRequestWithAllKeys(UserDataCallback done) {
        _platform->GetUserDataRequestWithAllKeys(std::move(done));
    }
    void GetUserDataRequestWithSpecificKeys(UserDataCallback done, const Names& keys) {
        _platform->GetUserDataRequestWithSpecificKeys(std::move(done), keys);
    }
    void SetUsername(const std::string& name, UsernameCallback done) { _platform->SetUsername(name, std::move(done)); }
    void GetEventData(const std::string& eventId, EventDataCallback done) {
        _platform->GetEventData(eventId, std::move(done));
    }
    void GetBundleData(const std::string& bundleId, EventDataCallback done) {
        _platform->GetBundleData(bundleId, std::move(done));
    }
    void GetFriendsLeaderboardData(LeaderboardCallback done) { _platform->GetFriendsLeaderboardData(std::move(done)); }
    void CancelAllQueries() { _platform->CancelAllQueries(); }

    template <class T>
    void SendQuery(const std::string& query, Answer<T> done, const QueryOptions& options = {}) {
        _platform->SendQuery(query, options, Reading(std::move(done)));
    }
    /// For an answer whose member `jsonKey` is a text that holds the JSON of a `T`.
    template <class T>
    void SendQueryForJson(const std::string& jsonKey, const std::string& query, Answer<T> done,
                          const QueryOptions& options = {}) {
        _platform->SendQueryForJson(jsonKey, query, options, Reading(std::move(done)));
    }
    template <class T>
    void SendAction(const std::string& actionQuery, const std::string& actionId, Answer<T> done,
                    const QueryOptions& options = {}) {
        _platform->SendAction(actionQuery, actionId, options, Reading(std::move(done)));
    }

    Event<> OnInitialized;
    /// The names of the changed fields.
    Event<Names> OnUserDataUpdated;
    /// The server's address, whether this is the first sign-in, and whether the first connection of this run.
    Event<std::string, bool, bool> OnConnected;
    Event<> OnFacebookFriendsFed;

private:
    template <class T>
    static QueryCallback Reading(Answer<T> done) {
        return [done = std::move(done)](bool success, const std::optional<Data>& data) {
            T value{};
            if (data && !TryRead([&] { value = FromJson<T>(*data); })) success = false;
            if (done) done(success, value);
        };
    }
    /// False, after a log line, when `read` throws a `DataError`.
    static bool TryRead(const Action& read);

    void OnDataSharableChanged(bool dataSharable) override;
    void ConnectAccount(const std::string& token);
    void SwitchAccount(const std::string& userId, const std::string& password);
    void FeedFriends(const std::vector<Friend>& friends);

    AuthenticationsManager& _authentication;
    std::unique_ptr<BackendServicePlatformBase> _platform;
};

}  // namespace od::sdk
