/*
 * Runs the game against a loopback server that plays the location service, and checks when consent
 * holds loading back and what answer the services end up with. Asking sets the server's reply and
 * returns matching launch options, Launch starts the game with them, and the tests then tap the
 * panel's buttons and read the manager's state. Tests about remembered answers first run a
 * GameProcess in the same data folder, so the saved state carries over to the second start.
 */
#include <fmt/core.h>

#include "app/app_manager.hpp"
#include "engine/platform/desktop.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/modules/platforms.hpp"
#include "sdk/managers/ads/ad_manager.hpp"
#include "sdk/managers/consent/data_collection_manager.hpp"
#include "support/game_process.hpp"
#include "support/game_test.hpp"
#include "support/iphone.hpp"
#include "support/loopback_server.hpp"

namespace od::test {
namespace {

using sdk::ConsentStatus;
using Reply = LoopbackServer::Reply;

// Other cases reuse this body with an error status or a delay, so that just the delivery differs
// and not the answer.
const Reply kApplies{.body = R"({"gdpr_applies": true, "country_code": "DE"})"};

class Consent : public GameTest {
protected:
    // Changes the server as well as building the options, so a later call replaces the reply for
    // the same path. The doubled braces are literal ones for fmt; the two single pairs take the
    // requirement and the address.
    LaunchOptions Asking(std::string_view requirement, const Reply& reply) {
        server.Answer("/gdpr", reply);
        return {.settings = fmt::format(R"({{"ConsentRequirement": "{}", "Endpoints": {{"LocationQueryURL": "{}"}},
                                             "SDKConfigs": {{"TermsOfUseURL": "https://example.org/terms"}}}})",
                                        requirement, server.Url("/gdpr"))};
    }
    static sdk::DataCollectionManager& Manager() { return *sdk::MarketingSDK::DataCollectionManager(); }
    // Returns false if loading is still going on when the time is up. Expecting false therefore
    // spends the whole wait, which is how the tests show that loading is being held back.
    bool LoadingEnds(double seconds = 8) {
        return RunUntil([] { return AppManager::Instance()->IsLoadingFinished(); }, seconds);
    }
    /// Waits for the panel to stand still, or a tap would slip off its button.
    void AskAgain() {
        Manager().ShowGDPRConsentPanel();
        RunSeconds(0.5);
    }

    LoopbackServer server;
};

TEST_F(Consent, LoadingWaitsForAcceptanceWhichMayBeWithdrawn) {
    Launch(Asking("GDPR", kApplies));
    EXPECT_FALSE(LoadingEnds());
    Tap("gdprPanelTermsOfUseButton");
    EXPECT_EQ(Use<Desktop>().LastOpenedUrl(), "https://example.org/terms");
    EXPECT_FALSE(CanTap("gdprPanelPrivacyPolicyButton")) << "the policy has no address";
    // Switching the adverts toggle off blocks the accept button, and switching it back frees it
    // again.
    Tap("advertsToggle");
    EXPECT_FALSE(CanTap("gdprPanelAcceptButton"));
    Tap("advertsToggle");
    Tap("gdprPanelAcceptButton");
    EXPECT_TRUE(LoadingEnds());
    EXPECT_EQ(Manager().ConsentStatus(), ConsentStatus::Accepted);
    EXPECT_TRUE(sdk::MarketingSDK::Ads()->DataSharable());

    int checks = 0;
    scope.Listen(Manager().OnConsentCheckFinished, [&] { ++checks; });
    // The first round repeats the acceptance already given, the second changes it to a refusal.
    // Both close the panel, but just the second raises the event.
    for (const char* answer : {"gdprPanelAcceptButton", "gdprPanelRejectButton"}) {
        AskAgain();
        Tap(answer);
        EXPECT_FALSE(CanTap(answer));
    }
    EXPECT_EQ(checks, 1) << "only the changed answer counts";
    EXPECT_FALSE(sdk::MarketingSDK::Ads()->DataSharable());
}

TEST_F(Consent, ARefusalEndsLoadingAndIsRemembered) {
    const LaunchOptions options = Asking("GDPR", kApplies);
    {
        GameProcess before(dataDir.Path(), options);
        before.RunSeconds(1);
        before.Tap("gdprPanelRejectButton");
        before.RunSeconds(5);
        EXPECT_NE(before.Do("screens")["current"].As<std::string>(), "LoadingWindow");
    }
    Launch(options);
    EXPECT_TRUE(LoadingEnds());
    EXPECT_EQ(Manager().ConsentStatus(), ConsentStatus::Rejected);
    EXPECT_FALSE(Manager().IsDataSharable());
    // Both starts together made one request, so the second used the stored result and did not ask
    // for the location again.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(Consent, ARefusalGivenBeforeThePlaceIsKnownReachesTheServicesOnceItIs) {
    const Reply unavailable{.status = 503};
    {
        // The location service fails here, so the refusal is given while the place is still
        // unknown.
        GameProcess before(dataDir.Path(), Asking("PrivacyPolicy", unavailable));
        before.RunSeconds(1);
        before.Tap("privacyPanelRejectButton");
    }
    // No button is tapped in this run. Loading can end and sharing can be off only because the
    // refusal from the first run was kept and then applied.
    Launch(Asking("PrivacyPolicy", kApplies));
    EXPECT_TRUE(LoadingEnds());
    EXPECT_FALSE(sdk::MarketingSDK::Ads()->DataSharable());
}

TEST_F(Consent, AcceptingThePrivacyPolicyEndsLoading) {
    Launch(Asking("PrivacyPolicy", kApplies));
    EXPECT_FALSE(LoadingEnds());
    EXPECT_TRUE(CanTap("privacyPanelTermsOfUseButton"));
    EXPECT_FALSE(CanTap("privacyPanelPrivacyPolicyButton"));
    Tap("privacyPanelAcceptButton");
    EXPECT_TRUE(LoadingEnds());
    EXPECT_TRUE(Manager().GDPRApplies());
}

/// A tracking prompt that stays open until the test answers it.
struct Prompt : sdk::ATTPlatformBase, Singleton<Prompt> {
    void Initialize() override {}
    sdk::ATTStatus GetATTStatus() const override { return sdk::ATTStatus::NotDetermined; }
    // Keeps the callback without calling it, which leaves the prompt open. A filled answer also
    // shows that the prompt was requested.
    void ShowATTDialogOrGetStatus(std::function<void(sdk::ATTStatus)> onComplete) override { answer = onComplete; }

    std::function<void(sdk::ATTStatus)> answer;
};

TEST_F(Consent, OnAnIPhoneOnlyAnAcceptanceLeadsToTheTrackingPromptWhichLoadingWaitsFor) {
    Launch(Asking("GDPR", kApplies), [] {
        Engine::Current().Install<services::Device, IPhone>();
        Engine::Current().Install<sdk::Platforms<sdk::ATTPlatformBase>>().Add<Prompt>("Prompt", "");
    });
    std::vector<sdk::ATTStatus> results;
    scope.Listen(Manager().OnATTDialogResult, [&](sdk::ATTStatus status) { results.push_back(status); });
    RunSeconds(1);
    Tap("gdprPanelAcceptButton");
    EXPECT_FALSE(LoadingEnds());
    // Takes the callback out before calling it, leaving answer empty. The check after the refusal
    // depends on this: a callback found there would mean that a second prompt had been opened.
    std::exchange(Prompt::Instance()->answer, {})(sdk::ATTStatus::Denied);
    EXPECT_TRUE(LoadingEnds());
    EXPECT_THAT(results, testing::ElementsAre(sdk::ATTStatus::Denied));

    AskAgain();
    Tap("gdprPanelRejectButton");
    EXPECT_FALSE(Prompt::Instance()->answer);
    EXPECT_FALSE(sdk::MarketingSDK::Ads()->DataSharable());
}

// One reply for which no panel is expected. The defaults, no status and no logged error, fit the
// replies that are passed over silently.
struct Unasked {
    const char* name;
    Reply reply;
    ConsentStatus status = ConsentStatus::None;
    int errors = 0;
};

class ConsentUnasked : public Consent, public testing::WithParamInterface<Unasked> {};

TEST_P(ConsentUnasked, LoadingEndsWithoutAPanel) {
    Launch(Asking("GDPR", GetParam().reply));
    // Five seconds is far less than the 60-second delay of the "NoAnswer" case, so the game has to
    // stop waiting by itself.
    EXPECT_TRUE(LoadingEnds(5));
    EXPECT_EQ(Manager().ConsentStatus(), GetParam().status);
    EXPECT_TRUE(Manager().IsDataSharable());
    EXPECT_EQ(log.TakeErrors("the location answer"), GetParam().errors);
}

// A reply without a country, or with status 500, counts as no answer even though its body says
// that GDPR applies. Just the text that cannot be parsed is logged as an error.
INSTANTIATE_TEST_SUITE_P(Answers, ConsentUnasked,
                         testing::Values(Unasked{"Elsewhere",
                                                 {.body = R"({"gdpr_applies": false, "country_code": "BR"})"},
                                                 ConsentStatus::NotRequired},
                                         Unasked{"NoCountry", {.body = R"({"gdpr_applies": true})"}},
                                         Unasked{"ErrorStatus", {.status = 500, .body = kApplies.body}},
                                         Unasked{"Garbage", {.body = "<html>"}, ConsentStatus::None, 1},
                                         Unasked{"NoAnswer",
                                                 {.body = kApplies.body, .delay = std::chrono::seconds(60)}}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace od::test
