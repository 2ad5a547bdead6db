/*
 * Drives the SDK's managers for login, backend, help desk, debug panel and rating prompt through
 * small platforms defined here. Those platforms answer at once and write what they were asked into
 * one shared list, which the tests compare with the expected order of calls. A platform has to be
 * installed before the SDK is created, and a few frames then let the managers start. Several tests
 * also search the log, both for the errors they provoke and for secrets that must not appear in
 * it.
 */
#include "app/debug/debug_panel.hpp"
#include "app/debug/sr_activity_controller.hpp"
#include "engine/storage/files.hpp"
#include "sdk/adapters/dummy/dummy_authentication_platform.hpp"
#include "sdk/adapters/dummy/dummy_backend_service_platform.hpp"
#include "sdk/adapters/dummy/dummy_help_desk_platform.hpp"
#include "sdk/core/authentication/authentications_manager.hpp"
#include "sdk/core/backend/backend_service_manager.hpp"
#include "sdk/core/help_desk/help_desk_manager.hpp"
#include "sdk/core/identity/user_utils.hpp"
#include "sdk/core/native/native_controller.hpp"
#include "sdk/core/social_group/group_records.hpp"
#include "sdk/core/social_group/social_group_manager.hpp"
#include "sdk/managers/notifications/notification_manager.hpp"
#include "services/app_store/local_app_store.hpp"
#include "support/loopback_server.hpp"
#include "support/poll.hpp"
#include "support/sdk_test.hpp"

namespace od::sdk {
namespace {

using testing::ElementsAre;

/// What the platforms below were asked, in order.
std::vector<std::string> calls;
/// The account with which the backend answers a login.
std::string accountId;

class SocialLogin final : public DummyAuthenticationPlatform {
public:
    AuthPlatform PlatformID() const override { return AuthPlatform::Facebook; }
    void Initialize(bool) override { InitializeFinished(); }
    // The session goes out through the event before the callback reports success. Recording the
    // source lets a test tell a login by the player from the automatic one after a restart.
    void Login(LoginCallback done, const std::string& source) override {
        calls.push_back("login " + source);
        OnLoginSuccessfully.Raise({"token1", "fb7", PlatformID()}, source);
        done(true);
    }
    // The friend list is handed over before the callback, and its one entry is what later shows up
    // as ann in the connect call.
    void GetFriends(FriendsCallback done) override {
        FriendsFetched({{.id = "ann"}});
        done(Friends());
    }
    // A different token from the one given at login makes a refresh visible in Token().
    void RefreshCurrentAccessToken() override { OnRefreshedCurrentAccessToken.Raise({"token2", "fb7", PlatformID()}); }
    void GetUserInfo() override { calls.emplace_back("user info"); }
};

class AccountServer final : public DummyBackendServicePlatform {
public:
    // The request is only recorded and its callback is left uncalled.
    void ForceInitialize(DoneCallback) override { calls.emplace_back("reconnect"); }
    // The at(0) throws on an empty list, so this also demands that the friends were fetched before
    // the account is connected.
    void ConnectFacebook(const std::string& token, const Names& friendIds, AccountCallback done) override {
        calls.push_back(fmt::format("connect {} {}", token, friendIds.at(0)));
        done(true, accountId, "password");
    }
    void FeedFacebookFriends(const std::string&, const Names&, DoneCallback done) override { done(true); }
    // Echoes the query as the answer, so a test chooses the server's reply by what it sends.
    void SendQuery(const std::string& query, const QueryOptions&, QueryCallback done) override {
        done(true, Data::Parse(query, "echo"));
    }
};

class AdminServer final : public DummyBackendServicePlatform {
public:
    bool IsAdmin() const override { return true; }
};

class SupportDesk final : public DummyHelpDeskPlatform {
public:
    void AddCustomIssueField(const std::string& key, const std::string&, const std::string& value) override {
        calls.push_back(key + "=" + value);
    }
    void OnTokenReceived(const std::string& token) override { calls.push_back(token); }
    // Opening a conversation ends in a failed authentication, which exercises the error path of
    // the manager.
    void ShowConversation(const Tags&) override { AuthenticationFailed("expired"); }
};

class ServerServices : public test::SdkTest {
protected:
    void StartWithSocialLogin() {
        InstallPlatform<AuthenticationsPlatformBase, SocialLogin>(ModuleType::Authentication);
        InstallPlatform<BackendServicePlatformBase, AccountServer>(ModuleType::BackendService);
        CreateSdk();
        RunFrames(5);
    }
    // The store name is set before the gate is added, so the gate spends its first frames in a
    // store build.
    void StartStoreBuildWithDebugGate() {
        CreateSdk();
        Settings::Get().InstallerStore = "GooglePlay";
        root.Add<SRActivityController>();
        RunFrames(5);
    }
    static AuthenticationsManager& Auth() { return *MarketingSDK::Authentication(); }
};

TEST_F(ServerServices, WithoutPlatformsEveryRequestFailsAtOnce) {
    CreateSdk();
    RunFrames(5);
    std::vector<bool> answers;
    // The trailing pack lets one lambda serve callbacks with different further arguments; only the
    // success flag is kept.
    const auto note = [&](bool success, const auto&...) { answers.push_back(success); };
    Auth().Login(AuthPlatform::Dummy, note);
    Auth().Login(AuthPlatform::Facebook, note);
    Auth().GetUserInfo();
    Auth().RefreshCurrentAccessToken();
    MarketingSDK::BackendServiceManager()->SendQuery<GetGroupResponse>("{}", note);
    MarketingSDK::SocialGroupManager()->GetMyTeam(note);
    MarketingSDK::SocialGroupManager()->SendTeamHealthRequest();

    // The four answers belong to the two logins, the query and the team request. The other three
    // calls take no callback and just have to return.
    EXPECT_THAT(answers, ElementsAre(false, false, false, false));
    EXPECT_EQ(log.TakeErrors("There is not Facebook Authentication platform."), 1);
    EXPECT_TRUE(MarketingSDK::HelpDesk()->IsDummy());
}

TEST_F(ServerServices, ALoginIsRememberedUntilALogoutWhichLeavesTheSaveAlone) {
    StartWithSocialLogin();
    // The backend answers with the id the player already has, so this login causes no move to
    // another account.
    accountId = UserUtils::ConstantUserId();
    Auth().Login(AuthPlatform::Facebook, {}, "menu");
    // This call leaves no entry in the list checked at the end, because a player who is logged in
    // is not logged in again.
    Auth().Login(AuthPlatform::Facebook, {}, "again");
    Auth().RefreshCurrentAccessToken();
    EXPECT_EQ(Auth().Token(), "token2");

    // The remembered login is repeated by the SDK itself, which adds the auto_login entry without
    // a call from the test.
    RestartSdk();
    RunFrames(5);
    EXPECT_TRUE(Auth().IsLoggedIn());
    Auth().Logout();
    EXPECT_EQ(Auth().Token(), "");
    int refreshed = 0;
    // Listening starts after the restart, on the manager now in use, so the earlier refresh does
    // not count.
    scope.Listen(Auth().OnRefreshedCurrentAccessToken, [&](const AuthSession&) { ++refreshed; });
    Auth().RefreshCurrentAccessToken();
    Auth().GetUserInfo();
    EXPECT_EQ(refreshed, 0) << "nobody is logged in to refresh";

    // A second restart after the logout adds no further login to the list, while the user id
    // survives.
    RestartSdk();
    RunFrames(5);
    EXPECT_FALSE(Auth().IsLoggedIn());
    EXPECT_EQ(UserUtils::ConstantUserId(), accountId);
    EXPECT_THAT(calls, ElementsAre("login menu", "connect token1 ann", "login auto_login", "connect token1 ann"));
}

TEST_F(ServerServices, ALoginMovesThePlayerToItsAccountUnlessTheIdIsUnsafe) {
    StartWithSocialLogin();
    int fed = 0;
    scope.Listen(MarketingSDK::BackendServiceManager()->OnFacebookFriendsFed, [&] { ++fed; });
    const std::string localId = UserUtils::ConstantUserId();
    // An id with path parts is refused: one error is logged, the local id stays and no reconnect
    // is asked for.
    accountId = "../elsewhere";
    Auth().Login(AuthPlatform::Facebook);
    EXPECT_EQ(log.TakeErrors(), 1);
    EXPECT_EQ(UserUtils::ConstantUserId(), localId);
    EXPECT_THAT(calls, testing::Not(testing::Contains("reconnect")));

    Auth().Logout();
    accountId = "account9";
    Auth().Login(AuthPlatform::Facebook);
    RunFrames(5);
    EXPECT_EQ(UserUtils::UserId(), "account9");
    EXPECT_EQ(calls.back(), "reconnect");
    // Friends were fed after both logins, so the refused account id did not hold that step back.
    EXPECT_EQ(fed, 2);
}

TEST_F(ServerServices, APictureDownloadAlwaysCallsBack) {
    Bitmap portrait(3, 2);
    // The last pixel of the 3 by 2 picture is half transparent. Red must come back as 200; scaled
    // by its alpha it would be about 100.
    portrait.At(2, 1) = {200, 10, 20, 128};
    portrait.SavePng(dataDir.Path() / "portrait.png");
    test::LoopbackServer server;
    server.Answer("/portrait", {.body = ReadFile(dataDir.Path() / "portrait.png").value()});
    server.Answer("/text", {.body = "no picture"});
    CreateSdk();

    std::map<std::string, std::optional<PictureTexture>> got;
    // The path is copied into each callback because the answer arrives frames later, when the loop
    // variable is gone.
    for (const std::string path : {"/portrait", "/text", "/missing"}) {
        Auth().GetUrlTexture(server.Url(path) + "?token=secret",
                             [&got, path](const auto& texture) { got[path] = texture; });
    }
    // Failed downloads store an empty optional under their path, so three entries mean that each
    // request called back, whatever its outcome.
    ASSERT_TRUE(test::PollUntil([&] { return got.size() == 3; }, 20, [this] { RunFrames(); }));
    EXPECT_EQ(got["/portrait"].value().pixels.At(2, 1).r, 200);
    EXPECT_FALSE(got["/text"] || got["/missing"]);
    EXPECT_EQ(log.TakeErrors(), 4);
    EXPECT_EQ(Logged("secret"), 0);
}

TEST_F(ServerServices, AStoreBuildGetsTheDebugPanelOnAnotherServer) {
    Settings::Get().SDKConfigs.Set("QorvaneBackendProdUrl", "https://prod.example");
    StartStoreBuildWithDebugGate();
    // A connection to the configured production address leaves the panel off; the different
    // address further down switches it on.
    MarketingSDK::BackendServiceManager()->OnConnected.Raise("https://prod.example", false, true);
    EXPECT_FALSE(Use<DebugPanel>().IsActivated());
    MarketingSDK::BackendServiceManager()->OnConnected.Raise("https://dev.example", false, false);
    EXPECT_TRUE(Use<DebugPanel>().IsActivated());
}

TEST_F(ServerServices, AStoreBuildGetsTheDebugPanelForAnAdministrator) {
    InstallPlatform<BackendServicePlatformBase, AdminServer>(ModuleType::BackendService);
    StartStoreBuildWithDebugGate();
    // No connected event is raised here, so the administrator flag alone has to open the panel.
    EXPECT_TRUE(Use<DebugPanel>().IsActivated());
}

TEST_F(ServerServices, AnAnswerOfTheWrongShapeIsAFailure) {
    StartWithSocialLogin();
    std::vector<std::pair<bool, int>> answers;
    // Both texts are valid JSON, but the second holds a word where a number is needed. That
    // becomes a failure with a default event, whose remaining time is 0, instead of an exception
    // for the caller.
    for (const char* answer : {R"({"remaining_time": 60})", R"({"remaining_time": "soon"})"}) {
        MarketingSDK::BackendServiceManager()->SendQuery<EventData>(
            answer, [&](bool success, const EventData& event) { answers.emplace_back(success, event.remainingTime); });
    }
    EXPECT_THAT(answers, ElementsAre(std::pair(true, 60), std::pair(false, 0)));
    EXPECT_EQ(log.TakeErrors("remaining_time"), 1);
}

TEST_F(ServerServices, TheHelpDeskTagsIssuesAndGetsThePushTokenUnlogged) {
    InstallPlatform<HelpDeskPlatformBase, SupportDesk>(ModuleType::HelpDesk);
    CreateSdk();
    RunFrames();
    // The user tag was already sent at the start together with the environment; this event makes
    // it go out again, since the id may have changed.
    UserUtils::OnUserIdChangedTempToConstant.Raise();
    MarketingSDK::NotificationManager()->OnTokenReceived.Raise("push-secret");
    MarketingSDK::HelpDesk()->ShowConversation();

    const std::string userTag = "user_id=" + UserUtils::UserId();
    EXPECT_THAT(calls, ElementsAre(userTag, "environment=prod", userTag, "push-secret"));
    EXPECT_EQ(Logged("push-secret"), 0);
    EXPECT_EQ(log.TakeErrors("Authentication filed expired."), 1);
}

TEST_F(ServerServices, TheRatingPromptIsLaunchedOnlyAfterAGrantedRequest) {
    struct RefusingStore : services::LocalAppStore {
        void RequestReviewFlow(std::function<void(services::ReviewError, const std::string&)> done) override {
            done(services::ReviewError::StoreNotFound, "");
        }
    };
    NativeController native;
    engine.Install<services::AppStore, RefusingStore>();
    native.ShowRateUsPopup();
    engine.Install<services::AppStore, services::LocalAppStore>();
    // The second store grants the request. A single RatingPrompt line in the journal shows that
    // the refused attempt launched nothing.
    native.ShowRateUsPopup();
    RunFrames(3);
    EXPECT_EQ(log.TakeErrors("request review flow with error : StoreNotFound"), 1);
    EXPECT_EQ(dataDir.Read("services/app_store.jsonl"), "{\"event\":\"RatingPrompt\"}\n");
}

}  // namespace
}  // namespace od::sdk
