#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/bitmap.hpp"
#include "engine/scene/task.hpp"
#include "sdk/core/authentication/authentications_platform_base.hpp"
#include "sdk/core/manager_base.hpp"

namespace od::sdk {

/// A downloaded picture; `Sprite::FromPixels` can show it.
struct PictureTexture {
    std::string name;
    Bitmap pixels;
};

/// Logs the player in with one identity platform at a time, and again by itself in later runs.
class AuthenticationsManager final : public ManagerBase {
public:
    using Platform = AuthenticationsPlatformBase;
    using TextureTask = Task<std::optional<PictureTexture>>;
    using TextureCallback = std::function<void(const std::optional<PictureTexture>&)>;

    AuthenticationsManager();

    void Initialize(bool dataSharable, bool isFirstSession, DateTime firstSessionTime) override;
    void OnPauseChanged(bool paused) override;
    void OnNetworkReachabilityChanged(NetworkReach before, NetworkReach now) override;

    std::size_t PlatformCount() const { return _platforms.size(); }
    /// Empty beyond the last platform.
    std::string GetPlatformID(std::size_t index) const;
    bool GetPlatformInitializeStatus(std::size_t index) const;
    /// Null when it is not installed.
    Platform* GetAuthenticationPlatform(AuthPlatform id) const;
    /// For the given platforms, or for all when none is given.
    void SetRequestLimit(int limit, const std::vector<AuthPlatform>& platforms = {});

    /// Counts as a success, and changes nothing, while any platform is logged in.
    void Login(AuthPlatform id, Platform::LoginCallback done = {}, const std::string& source = "");
    /// Resumes a platform's running session, or logs in where a user id is remembered.
    void AutoLogin();
    /// Also forgets the user id, so that the next run does not log in again.
    void Logout();

    AuthPlatform LoggedInPlatform() const { return _loggedInPlatform; }
    bool IsLoggedIn() const { return _loggedInPlatform != AuthPlatform::None; }
    /// A secret.
    const std::string& Token() const { return _token; }
    std::optional<sdk::User> User() const;
    std::vector<Friend> Friends() const;
    /// The remembered id on that platform, or an empty text.
    static std::string GetUserId(AuthPlatform id);
    /// The ids seen in this run; a logout leaves them.
    const std::map<AuthPlatform, std::string>& PlatformsUserId() const { return _platformsUserId; }

    // These go to the logged-in platform; without one nothing is asked and nothing called back.
    void GetUserInfo();
    void GetFriends(Platform::FriendsCallback done);
    void CallCustomApi(const std::string& query);
    void RefreshCurrentAccessToken();

    // These answer in every case; with nothing when the download fails or is no picture.
    static TextureTask GetUrlTextureAsync(const std::string& url, const std::string& textureName = "");
    static TextureTask GetPictureTextureAsync(const Picture& picture, const std::string& textureName = "");
    void GetUrlTexture(const std::string& url, TextureCallback done, const std::string& textureName = "");
    void GetPictureTexture(const Picture& picture, TextureCallback done, const std::string& textureName = "");

    /// The text is the login's source.
    Event<AuthSession, std::string> OnLoginSuccessfully;
    Event<std::string> OnLoginFailed;
    Event<AuthPlatform> OnAlreadyLoggedIn;
    Event<AuthSession> OnRefreshedCurrentAccessToken;
    Event<std::vector<Friend>> OnFriendsFetched;
    Event<sdk::User> OnUserFetched;
    Event<std::string> GetCustomApiCallResponse;

private:
    void OnDataSharableChanged(bool dataSharable) override;
    void ListenTo(Platform& platform);
    void CheckAutoLogin(Platform& platform);
    void BeginSession(const AuthSession& session);
    Platform* LoggedIn() const { return GetAuthenticationPlatform(_loggedInPlatform); }

    std::vector<std::unique_ptr<Platform>> _platforms;
    std::map<AuthPlatform, std::string> _platformsUserId;
    AuthPlatform _loggedInPlatform = AuthPlatform::None;
    std::string _token;
    bool _isInitialized = false;
};

}  // namespace od::sdk
