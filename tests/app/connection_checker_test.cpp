/*
 * Runs the connection checker against a local server and watches three things: the requests that
 * arrive, the changes announced and the failures logged. Probes start with the fetched remote
 * config and repeat after about five seconds. Game time is simulated but the requests take real
 * time, so a test has to finish the probes before it checks their result.
 */
#include "app/connection_checker.hpp"

#include "app/signals/app_signals.hpp"
#include "app/signals/feature_signals.hpp"
#include "engine/net/http_client.hpp"
#include "sdk/core/settings.hpp"
#include "support/engine_test.hpp"
#include "support/loopback_server.hpp"

namespace od::test {
namespace {

using testing::ElementsAre;

class ConnectionCheckerTest : public EngineTest {
protected:
    ConnectionCheckerTest() {
        root.Add<ConnectionChecker>();
        scope.Listen<InternetStateChanged>([this](bool connected) { answers.push_back(connected); });
    }
    void ProbeTheServer() { sdk::Settings::Get().Endpoints.Set("ConnectionProbeURL", server.Url()); }
    void FinishProbes() {
        ASSERT_TRUE(RunUntilReally([] { return Use<HttpClient>().RequestsUnderWay() == 0; }));
        // The frames after the last request let its answer reach the checker and its listeners.
        RunFrames(2);
    }

    LoopbackServer server;
    std::vector<bool> answers;
};

TEST_F(ConnectionCheckerTest, OnlyChangesAreAnnounced) {
    ProbeTheServer();
    // The server has no answer set yet and replies with 404, which counts as offline.
    Send<RemoteConfigFetched>();
    FinishProbes();
    RunSeconds(5.1);
    FinishProbes();
    EXPECT_EQ(server.Requests().size(), 2u);
    // Two probes failed, but the second changed nothing and is not announced.
    EXPECT_THAT(answers, ElementsAre(false));

    server.Answer("/", {});
    Send<RefreshConnectionStatus>();
    // Asked again while the first probe is under way, the checker sends no other: the total is 3,
    // not 4.
    Send<RefreshConnectionStatus>();
    FinishProbes();
    EXPECT_EQ(server.Requests().size(), 3u);
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(ConnectionCheckerTest, TheFirstFailureOfEachSpellNamesTheAddress) {
    // Counts matches in the whole log so far, so a number that stays at 1 means that nothing was
    // repeated.
    const auto told = [this](const std::string& naming) {
        const std::string text = log.Text();
        int count = 0;
        for (std::size_t at = text.find(naming); at != text.npos; at = text.find(naming, at + 1)) ++count;
        return count;
    };
    ProbeTheServer();
    Send<RemoteConfigFetched>();
    for (int probe = 0; probe < 3; ++probe) {
        FinishProbes();
        RunSeconds(5.1);
    }
    EXPECT_EQ(told("The connection probe at " + server.Url()), 1);
    EXPECT_EQ(told("failed, and play waits for a connection: HTTP status 404"), 1);
    // A success ends the spell, so the 503 that follows is logged anew, once for its three probes.
    server.Answer("/", {});
    RunSeconds(5.1);
    FinishProbes();
    server.Answer("/", {.status = 503});
    for (int probe = 0; probe < 3; ++probe) {
        RunSeconds(5.1);
        FinishProbes();
    }
    EXPECT_EQ(told("HTTP status 503"), 1);

    // No probe has succeeded since the 503, yet the new address is named, because it differs from
    // the one already reported.
    sdk::Settings::Get().Endpoints.Set("ConnectionProbeURL", "no address at all");
    Send<RefreshConnectionStatus>();
    FinishProbes();
    EXPECT_EQ(told("The connection probe at no address at all failed"), 1);
}

TEST_F(ConnectionCheckerTest, NoAdsEndsTheProbing) {
    ProbeTheServer();
    Send<RemoteConfigFetched>();
    FinishProbes();
    Send<NoAdsPurchased>();
    // Long enough for two more probes, none of which may be sent. The purchase itself turns the
    // state to connected.
    RunSeconds(12);
    FinishProbes();
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(ConnectionCheckerTest, WithoutAnAddressThePlayerIsNeverCalledOffline) {
    Send<RemoteConfigFetched>();
    Send<RefreshConnectionStatus>();
    RunSeconds(12);
    FinishProbes();
    EXPECT_THAT(answers, testing::IsEmpty());
}

}  // namespace
}  // namespace od::test
