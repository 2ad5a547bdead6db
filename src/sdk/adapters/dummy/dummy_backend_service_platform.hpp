/*
 * Plays a backend that cannot be reached. It reports itself ready, yet hands each request that has
 * a callback to FailRequest, which answers false with empty results. The callback runs before the
 * request returns, so a caller must have its own state in order before it asks.
 */
#pragma once

#include "sdk/adapters/dummy/fail_request.hpp"
#include "sdk/core/backend/backend_service_platform_base.hpp"

namespace od::sdk {

/// Never connects and fails every request at once.
class DummyBackendServicePlatform : public BackendServicePlatformBase {
public:
    bool IsAdmin() const override { return false; }
    std::string AuthorizationToken() const override { return {}; }
    void Initialize(bool) override { InitializeFinished(); }
    void ForceInitialize(DoneCallback done) override {
        // The caller hears false first, and only then is the platform reported ready. Ready here
        // does not mean that a connection exists.
        FailRequest(done);
        InitializeFinished();
    }

    // The change itself is dropped; only the flag is passed on. With true, SyncCachedData raises
    // OnUserDataUpdated with empty data, and with false nothing happens.
    void SyncData(const SyncedChange&, bool syncImmediately) override { SyncCachedData(syncImmediately); }
    void SyncCachedData(bool forceUpdateUserData) override {
        if (forceUpdateUserData) OnUserDataUpdated.Raise({});
    }
    std::string GetCacheEventsLog() const override { return {}; }
    std::string GetAllCacheEventsLog() const override { return {}; }

    void GetUserDataRequestWithAllKeys(UserDataCallback done) override { FailRequest(done); }
    void GetUserDataRequestWithSpecificKeys(UserDataCallback done, const Names&) override { FailRequest(done); }
    void SetUsername(const std::string&, UsernameCallback done) override { FailRequest(done); }
    void GetEventData(const std::string&, EventDataCallback done) override { FailRequest(done); }
    void GetBundleData(const std::string&, EventDataCallback done) override { FailRequest(done); }
    void GetFriendsLeaderboardData(LeaderboardCallback done) override { FailRequest(done); }
    void CancelAllQueries() override {}

    void SendQuery(const std::string&, const QueryOptions&, QueryCallback done) override { FailRequest(done); }
    void SendQueryForJson(const std::string&, const std::string&, const QueryOptions&, QueryCallback done) override {
        FailRequest(done);
    }
    void SendAction(const std::string&, const std::string&, const QueryOptions&, QueryCallback done) override {
        FailRequest(done);
    }

    void ConnectFacebook(const std::string&, const Names&, AccountCallback done) override { FailRequest(done); }
    void FeedFacebookFriends(const std::string&, const Names&, DoneCallback done) override { FailRequest(done); }
};

}  // namespace od::sdk
