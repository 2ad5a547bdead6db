#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum_names.hpp"
#include "engine/net/reachability.hpp"
#include "engine/scene/scope.hpp"
#include "sdk/core/authentication/profile_records.hpp"

namespace od::sdk {

OD_ENUM(AuthPlatform, None = 0, Dummy = 1, Facebook = 2);

/// Who is logged in where.
struct AuthSession {
    /// A secret.
    std::string token;
    /// The player's id on that platform.
    std::string userId;
    AuthPlatform platform = AuthPlatform::None;
};

/// An outside identity platform. Callbacks may be empty.
class AuthenticationsPlatformBase : public Scope {
public:
    using LoginCallback = std::function<void(bool success)>;
    using FriendsCallback = std::function<void(const std::vector<Friend>&)>;

    virtual AuthPlatform PlatformID() const = 0;
    virtual void Initialize(bool dataSharable) = 0;
    virtual void DataSharableChanged(bool /*dataSharable*/) {}
    virtual void OnNetworkReachabilityChanged(NetworkReach /*before*/, NetworkReach /*now*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}

    /// `source` says where the login was asked for and comes back in the events.
    virtual void Login(LoginCallback done, const std::string& source) = 0;
    virtual void SetPermissions(const std::vector<std::string>& permissions) = 0;
    virtual void LogOut() = 0;
    virtual void GetFriends(FriendsCallback done) = 0;
    virtual void CallCustomApi(const std::string& query) = 0;
    virtual void RefreshCurrentAccessToken() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string GetCurrentAccessToken() const = 0;
    virtual std::string UserId() const = 0;
    /// Answers through `OnUserFetched`.
    virtual void GetUserInfo() = 0;

    bool IsInitialized() const { return _isInitialized; }
    // As last fetched.
    const std::optional<sdk::User>& User() const { return _user; }
    const std::vector<Friend>& Friends() const { return _friends; }

    /// The most entries that one request asks for.
    int requestLimit = 100;

    Event<> OnInitializeFinished;
    /// The text is the login's source.
    Event<AuthSession, std::string> OnLoginSuccessfully;
    Event<std::string> OnLoginFailed;
    Event<std::vector<Friend>> OnFriendsFetched;
    Event<sdk::User> OnUserFetched;
    Event<std::string> OnGetCustomApiCallResponse;
    Event<AuthSession> OnRefreshedCurrentAccessToken;

protected:
    void InitializeFinished() {
        _isInitialized = true;
        OnInitializeFinished.Raise();
    }
    void FriendsFetched(const std::vector<Friend>& friends) {
        _friends = friends;
        OnFriendsFetched.Raise(friends);
    }
    void UserFetched(const sdk::User& user) {
        _user = user;
        OnUserFetched.Raise(user);
    }

private:
    std::optional<sdk::User> _user;
    std::vector<Friend> _friends;
    bool _isInitialized = false;
};

}  // namespace od::sdk
