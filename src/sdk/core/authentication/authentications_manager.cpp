/*
 * Holds the identity platforms and keeps one login session over them. Platforms report through
 * events; ListenTo turns these into the manager's state and then raises the manager's own events.
 * Calls such as Logout, User and GetFriends find their platform through _loggedInPlatform, so they
 * have an effect only after BeginSession has set it. User ids also go to Storage, where a
 * remembered id lets a later run log in by itself. Picture downloads stand apart from the session
 * and share the DownloadTexture routine.
 */
#include "sdk/core/authentication/authentications_manager.hpp"

#include <fmt/core.h>
#include <algorithm>
#include <utility>

#include "engine/core/strings.hpp"
#include "engine/net/http_client.hpp"
#include "engine/render/image_decoder.hpp"
#include "sdk/adapters/dummy/dummy_authentication_platform.hpp"
#include "sdk/core/identity/cloud_key_value_storage.hpp"
#include "sdk/core/identity/device_utils.hpp"
#include "sdk/core/modules/platforms.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/core/settings.hpp"

namespace od::sdk {
namespace {

using Storage = CloudKeyValueStorageController;

// AuthPlatform::Dummy gives "dummyUserId". The key is made from the enumerator's name, so renaming
// an enumerator loses the ids already stored under the old one.
std::string UserIdKey(AuthPlatform id) {
    return ToLower(EnumName(id)) + "UserId";
}

// Only a successful response is decoded. The log tells the two failures apart: a body that is no
// picture, or the error of the request itself.
std::optional<PictureTexture> ReadTexture(const HttpResponse& response, const std::string& url,
                                          const std::string& name) {
    if (auto pixels = response.Ok() ? DecodeImage(response.body) : std::nullopt)
        return PictureTexture{name, std::move(*pixels)};
    // A picture's address may carry an access token in its query.
    SDKLog::Error(fmt::format("{}, URL:{}", response.Ok() ? "Not a picture" : response.error, UrlForLog(url)),
                  "GetUrlTextureAsync");
    return std::nullopt;
}

// Takes the texts by value, because a coroutine outlives the call that made it. The target of
// `texture` has to live until the routine ends; it stays as it was if no response is read.
Routine DownloadTexture(std::string url, std::string name, std::optional<PictureTexture>* texture) {
    Scope download;
    const auto read = [&](const HttpResponse& response) { *texture = ReadTexture(response, url, name); };
    const ActivityHandle request = Use<HttpClient>().Send(download, {.url = url}, read);
    // The handler refers to this routine's own variables, so the routine must not end while the
    // request can still call it.
    co_await Until([&request] { return !request.IsActive(); });
}

// Calls `done` once, with an empty optional after a failure, so `done` has to hold a function.
// `tag` is only a view and must outlive the download; both callers pass literals.
Routine DeliverTexture(std::string url, std::string name, AuthenticationsManager::TextureCallback done,
                       std::string_view tag) {
    std::optional<PictureTexture> texture;
    co_await DownloadTexture(url, name, &texture);
    if (!texture) SDKLog::Error(fmt::format("We could not get url:{} texture.", UrlForLog(url)), tag);
    done(texture);
}

}  // namespace

// Creates the platforms without starting them. The dummy fills an empty list, so there is at least
// one platform to work with.
AuthenticationsManager::AuthenticationsManager() : ManagerBase(ManagerInitializeTime::ConsentResult) {
    for (const auto* found : Use<Platforms<Platform>>().GetModuleClassTypes(ModuleType::Authentication)) {
        SDKLog::Info(fmt::format("Creating authentication platform with name {}.", found->name), ".ctor");
        _platforms.push_back(found->create());
    }
    if (_platforms.empty()) {
        SDKLog::Info(
            "Forcing Authentication to use Dummy platform, since platform is " + DeviceUtils::GetDevicePlatform(),
            ".ctor");
        _platforms.push_back(std::make_unique<DummyAuthenticationPlatform>());
    }
    SDKLog::Info("Authentication Manager created.", ".ctor");
}

void AuthenticationsManager::Initialize(bool dataSharable, bool /*isFirstSession*/, DateTime /*firstSessionTime*/) {
    SDKLog::Info("Initializing Authentication Manager.");
    for (const auto& platform : _platforms) {
        _platformsUserId[platform->PlatformID()] = GetUserId(platform->PlatformID());
        // Listening comes before the platform's Initialize: a platform may finish inside that
        // call, and its OnInitializeFinished would otherwise be missed, along with the automatic
        // login.
        ListenTo(*platform);
        platform->Initialize(dataSharable);
    }
    _isInitialized = true;
}

// The handlers keep a reference to the platform. It stays valid because _platforms owns the object
// and is filled only in the constructor.
void AuthenticationsManager::ListenTo(Platform& platform) {
    Listen(platform.OnInitializeFinished, [this, &platform] {
        if (Settings::Get().AutoLogin) CheckAutoLogin(platform);
    });
    Listen(platform.OnLoginSuccessfully, [this](const AuthSession& session, const std::string& source) {
        // The session is stored before the event is raised, so listeners already see the new
        // platform and token.
        BeginSession(session);
        OnLoginSuccessfully.Raise(session, source);
    });
    Listen(platform.OnLoginFailed, [this](const std::string& source) {
        _loggedInPlatform = AuthPlatform::None;
        OnLoginFailed.Raise(source);
    });
    Listen(platform.OnRefreshedCurrentAccessToken, [this](const AuthSession& session) {
        // A refresh on some other platform must not replace the session's token, but its event is
        // still passed on.
        if (session.platform == _loggedInPlatform) _token = session.token;
        OnRefreshedCurrentAccessToken.Raise(session);
    });
    Forward(platform.OnFriendsFetched, OnFriendsFetched);
    Forward(platform.OnUserFetched, OnUserFetched);
    Forward(platform.OnGetCustomApiCallResponse, GetCustomApiCallResponse);
}

void AuthenticationsManager::OnDataSharableChanged(bool dataSharable) {
    for (const auto& platform : _platforms) platform->DataSharableChanged(dataSharable);
}

void AuthenticationsManager::OnPauseChanged(bool paused) {
    for (const auto& platform : _platforms) platform->OnPauseChanged(paused);
}

// When the network comes back, for example from None to any other state, platforms that have not
// finished initializing are started again. All of these restarts come before the first platform
// hears of the change.
void AuthenticationsManager::OnNetworkReachabilityChanged(NetworkReach before, NetworkReach now) {
    // Until Initialize has run, the platforms have no listeners, so a restart from here would
    // raise events that the manager does not hear.
    if (!_isInitialized) return;
    const bool networkReturned = before == NetworkReach::None && now != NetworkReach::None;
    for (const auto& platform : _platforms) {
        if (networkReturned && !platform->IsInitialized()) platform->Initialize(DataSharable());
    }
    for (const auto& platform : _platforms) platform->OnNetworkReachabilityChanged(before, now);
}

std::string AuthenticationsManager::GetPlatformID(std::size_t index) const {
    return index < _platforms.size() ? EnumName(_platforms[index]->PlatformID()) : std::string();
}

bool AuthenticationsManager::GetPlatformInitializeStatus(std::size_t index) const {
    return index < _platforms.size() && _platforms[index]->IsInitialized();
}

// A linear search by PlatformID. LoggedIn relies on it to give null for AuthPlatform::None, so no
// platform may report None as its id.
AuthenticationsPlatformBase* AuthenticationsManager::GetAuthenticationPlatform(AuthPlatform id) const {
    const auto found = std::ranges::find(_platforms, id, &Platform::PlatformID);
    return found == _platforms.end() ? nullptr : found->get();
}

void AuthenticationsManager::SetRequestLimit(int limit, const std::vector<AuthPlatform>& platforms) {
    for (const auto& platform : _platforms) {
        if (platforms.empty() || std::ranges::count(platforms, platform->PlatformID()) > 0)
            platform->requestLimit = limit;
    }
}

// Does not set the session itself; that happens when the platform raises OnLoginSuccessfully.
// IsLoggedIn can therefore still be false when this returns.
void AuthenticationsManager::Login(AuthPlatform id, Platform::LoginCallback done, const std::string& source) {
    // Lets the branches below call `done` without a check when the caller passed none.
    if (!done) done = [](bool) {};
    Platform* platform = GetAuthenticationPlatform(id);
    if (!platform) {
        SDKLog::Error(fmt::format("There is not {} Authentication platform.", EnumName(id)));
        done(false);
    } else if (IsLoggedIn()) {
        SDKLog::Warning("User is already logged in with " + EnumName(_loggedInPlatform));
        done(true);
    } else {
        platform->Login(std::move(done), source);
    }
}

void AuthenticationsManager::AutoLogin() {
    for (const auto& platform : _platforms) CheckAutoLogin(*platform);
}

// Runs when a platform finishes initializing, if the settings ask for it, and for each platform in
// AutoLogin. A session that the platform still holds is taken over without a new login; otherwise
// a stored user id triggers one, with "auto_login" as its source. With neither, nothing happens.
void AuthenticationsManager::CheckAutoLogin(Platform& platform) {
    const AuthPlatform id = platform.PlatformID();
    if (platform.IsLoggedIn()) {
        BeginSession({platform.GetCurrentAccessToken(), platform.UserId(), id});
        OnAlreadyLoggedIn.Raise(id);
        // Has to follow BeginSession, since GetUserInfo asks the platform that is recorded as
        // logged in.
        GetUserInfo();
    } else if (!GetUserId(id).empty()) {
        SDKLog::Info(fmt::format("Login triggered automatically for {}.", EnumName(id)));
        Login(id, {}, "auto_login");
    }
}

// Shared by a fresh login and a resumed session.
void AuthenticationsManager::BeginSession(const AuthSession& session) {
    _loggedInPlatform = session.platform;
    _token = session.token;
    _platformsUserId[session.platform] = session.userId;
    // The state in memory is already updated here. An unchanged id, the usual case in an automatic
    // login, saves the write and the Sync.
    if (GetUserId(session.platform) == session.userId) return;
    Storage::SetString(UserIdKey(session.platform), session.userId);
    Storage::Sync();
}

void AuthenticationsManager::Logout() {
    // The pointer is fetched first, because LoggedIn finds nothing once _loggedInPlatform is reset
    // below.
    Platform* platform = LoggedIn();
    if (!platform) return;
    platform->LogOut();
    // CheckAutoLogin would log the player in again if the id stayed in storage.
    Storage::Remove(UserIdKey(platform->PlatformID()));
    Storage::Sync();
    _loggedInPlatform = AuthPlatform::None;
    _token.clear();
}

// Returns a copy, so a later fetch does not change what the caller holds. It can be empty even
// during a session, until the platform has fetched the user.
std::optional<User> AuthenticationsManager::User() const {
    return LoggedIn() ? LoggedIn()->User() : std::nullopt;
}

std::vector<Friend> AuthenticationsManager::Friends() const {
    return LoggedIn() ? LoggedIn()->Friends() : std::vector<Friend>();
}

// Reads Storage and not _platformsUserId, so it works before Initialize. After a logout the two
// differ: the stored id is gone, while the map keeps it.
std::string AuthenticationsManager::GetUserId(AuthPlatform id) {
    return Storage::GetString(UserIdKey(id));
}

void AuthenticationsManager::GetUserInfo() {
    if (Platform* platform = LoggedIn()) platform->GetUserInfo();
}

void AuthenticationsManager::GetFriends(Platform::FriendsCallback done) {
    if (Platform* platform = LoggedIn()) return platform->GetFriends(std::move(done));
    SDKLog::Error("You have to Login to get Friends.");
}

void AuthenticationsManager::CallCustomApi(const std::string& query) {
    if (Platform* platform = LoggedIn()) return platform->CallCustomApi(query);
    SDKLog::Error("You have to Login to make api call.");
}

void AuthenticationsManager::RefreshCurrentAccessToken() {
    if (Platform* platform = LoggedIn()) platform->RefreshCurrentAccessToken();
}

// The task supplies the optional and DownloadTexture fills it through its address; an empty one
// means failure.
AuthenticationsManager::TextureTask AuthenticationsManager::GetUrlTextureAsync(const std::string& url,
                                                                               const std::string& textureName) {
    return TextureTask(
        [&](std::optional<PictureTexture>& texture) { return DownloadTexture(url, textureName, &texture); });
}

AuthenticationsManager::TextureTask AuthenticationsManager::GetPictureTextureAsync(const Picture& picture,
                                                                                   const std::string& textureName) {
    return GetUrlTextureAsync(picture.data.url, textureName);
}

// A failure is logged twice: ReadTexture gives the cause, and DeliverTexture adds the method that
// was called.
void AuthenticationsManager::GetUrlTexture(const std::string& url, TextureCallback done,
                                           const std::string& textureName) {
    Start(DeliverTexture(url, textureName, std::move(done), "GetUrlTexture"));
}

// The address is copied into the routine, so `picture` need not outlive this call.
void AuthenticationsManager::GetPictureTexture(const Picture& picture, TextureCallback done,
                                               const std::string& textureName) {
    Start(DeliverTexture(picture.data.url, textureName, std::move(done), "GetPictureTexture"));
}

}  // namespace od::sdk
