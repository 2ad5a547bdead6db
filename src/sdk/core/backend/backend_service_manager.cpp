/*
 * Passes the game's calls on to a backend platform object and ties that object to the login. After
 * a login it fetches the friends, connects the account with their ids, and, if the server answers
 * with another user, switches the save to that user and connects again. Friends that are fetched
 * are also fed to the server while the login is a Facebook one. Everything after the login runs
 * through callbacks, so these steps finish later than the calls that start them.
 */
#include "sdk/core/backend/backend_service_manager.hpp"

#include "sdk/adapters/dummy/dummy_backend_service_platform.hpp"
#include "sdk/core/authentication/authentications_manager.hpp"
#include "sdk/core/identity/user_utils.hpp"
#include "sdk/core/modules/platforms.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "sdk/core/sdk_log.hpp"

namespace od::sdk {
namespace {

std::vector<std::string> IdsOf(const std::vector<Friend>& friends) {
    std::vector<std::string> ids;
    for (const Friend& person : friends) ids.push_back(person.id);
    return ids;
}

}  // namespace

BackendServiceManager::BackendServiceManager(AuthenticationsManager& authentication)
    : _authentication(authentication),
      _platform(CreatePlatform<BackendServicePlatformBase, DummyBackendServicePlatform>(ModuleType::BackendService)) {
    Forward(_platform->OnUserDataUpdated, OnUserDataUpdated);
    Forward(_platform->OnConnected, OnConnected);
    // The platform's InitializeFinished raises this on its first call only, so connecting again
    // after an account switch brings no second OnInitialized that way.
    Forward(_platform->OnInitializeFinished, OnInitialized);
    Listen(authentication.OnLoginSuccessfully,
           [this](const AuthSession& session, const std::string&) { ConnectAccount(session.token); });
    Listen(authentication.OnFriendsFetched, [this](const std::vector<Friend>& friends) { FeedFriends(friends); });
    SDKLog::Info("Backend Service Manager created.", ".ctor");
}

void BackendServiceManager::Initialize(bool dataSharable, bool /*isFirstSession*/, DateTime /*firstSessionTime*/) {
    SDKLog::Info("Initializing Backend Service Manager.");
    _platform->Initialize(dataSharable);
}

void BackendServiceManager::ForceInitialize(DoneCallback done) {
    SDKLog::Info("Forced Initializing Backend Service Manager.");
    _platform->ForceInitialize(std::move(done));
}

void BackendServiceManager::OnNetworkReachabilityChanged(NetworkReach before, NetworkReach now) {
    _platform->OnNetworkReachabilityChanged(before, now);
}

void BackendServiceManager::OnDataSharableChanged(bool dataSharable) {
    // A change that comes before the platform is initialized is dropped here; Initialize hands
    // over the flag itself.
    if (IsInitialized()) _platform->DataSharableChanged(dataSharable);
}

// Only a DataError is caught; any other exception passes through to the caller. When the read
// throws, its assignment never happens, so Reading still hands out the empty value it began with.
bool BackendServiceManager::TryRead(const Action& read) {
    try {
        read();
        return true;
    } catch (const DataError& error) {
        SDKLog::Error(std::string("The backend's answer cannot be read: ") + error.what());
        return false;
    }
}

void BackendServiceManager::ConnectAccount(const std::string& token) {
    const auto onAccount = Guard([this](bool success, const std::string& userId, const std::string& password) {
        // For a player with the id u1, the answer u1 changes nothing and u2 starts a switch. An
        // empty id is ignored even when the call succeeded.
        if (success && !userId.empty() && userId != UserUtils::UserId()) SwitchAccount(userId, password);
    });
    // The token is captured by value because the friends may arrive after the caller's string is
    // gone.
    _authentication.GetFriends(Guard([this, token, onAccount](const std::vector<Friend>& friends) {
        _platform->ConnectFacebook(token, IdsOf(friends), onAccount);
    }));
}

void BackendServiceManager::SwitchAccount(const std::string& userId, const std::string& password) {
    // The order matters: ForceInitialize connects for the user id that holds at that moment, so
    // the save must have switched first. If the switch fails, the present connection is left
    // alone.
    if (!SaveManager::SwitchUser(userId, password)) return;
    ForceInitialize();
}

void BackendServiceManager::FeedFriends(const std::vector<Friend>& friends) {
    if (_authentication.LoggedInPlatform() != AuthPlatform::Facebook) return;
    _platform->FeedFacebookFriends(_authentication.Token(), IdsOf(friends), Guard([this](bool success) {
                                       // A failed feed raises nothing.
                                       if (success) OnFacebookFriendsFed.Raise();
                                   }));
}

}  // namespace od::sdk
