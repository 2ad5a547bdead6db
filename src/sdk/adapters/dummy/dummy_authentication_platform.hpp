/*
 * Acts as a login service where nobody is ever logged in: the token and user id are empty, and a
 * login is refused through FailRequest before the call returns.
 */
#pragma once

#include "sdk/adapters/dummy/fail_request.hpp"
#include "sdk/core/authentication/authentications_platform_base.hpp"

namespace od::sdk {

/// Never finishes initialising and fails every login.
class DummyAuthenticationPlatform : public AuthenticationsPlatformBase {
public:
    AuthPlatform PlatformID() const override { return AuthPlatform::Dummy; }
    void Initialize(bool) override {}
    void Login(LoginCallback done, const std::string&) override { FailRequest(done); }
    void SetPermissions(const std::vector<std::string>&) override {}
    void LogOut() override {}
    // Answers with an empty value instead of staying silent, so a caller waiting for its friends
    // can go on.
    void GetFriends(FriendsCallback done) override {
        if (done) done({});
    }
    void CallCustomApi(const std::string&) override {}
    void RefreshCurrentAccessToken() override {}
    bool IsLoggedIn() const override { return false; }
    std::string GetCurrentAccessToken() const override { return {}; }
    std::string UserId() const override { return {}; }
    void GetUserInfo() override {}
};

}  // namespace od::sdk
