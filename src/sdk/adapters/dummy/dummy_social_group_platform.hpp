/*
 * Plays a team service that refuses everything. Requests with a callback go to FailRequest, which
 * passes false and an empty value for each further result, and skips a callback that holds no
 * function. The answer comes before the request returns, so a caller must be prepared for its
 * callback to run inside its own call.
 */
#pragma once

#include "sdk/adapters/dummy/fail_request.hpp"
#include "sdk/core/social_group/social_group_platform_base.hpp"

namespace od::sdk {

/// Fails every request at once.
class DummySocialGroupPlatform : public SocialGroupPlatformBase {
public:
    // Ready says nothing about the requests: they fail after this just as before.
    void Initialize(bool) override { InitializeFinished(); }

    void GetMyTeam(TeamCallback done) override { FailRequest(done); }
    void GetTeam(const std::string&, TeamCallback done) override { FailRequest(done); }
    void GetSuggestedTeams(int, TeamsCallback done) override { FailRequest(done); }
    void GetTeamSearch(const std::string&, TeamsCallback done) override { FailRequest(done); }
    void CreateTeam(const TeamForm&, TextCallback done) override { FailRequest(done); }
    void EditTeam(const TeamForm&, TextCallback done) override { FailRequest(done); }
    void JoinTeam(const std::string&, TextCallback done) override { FailRequest(done); }
    void LeaveTeam(const std::string&, TextCallback done) override { FailRequest(done); }

    void KickUser(const std::string&, TextCallback done) override { FailRequest(done); }
    void ApplyUser(const std::string&, TextCallback done) override { FailRequest(done); }
    void UpgradeUser(const std::string&, TextCallback done) override { FailRequest(done); }
    void DowngradeUser(const std::string&, TextCallback done) override { FailRequest(done); }

    // The health requests fail like the others, so no health may be granted on the strength of
    // having sent one.
    void SendTeamHealthRequest(TextCallback done) override { FailRequest(done); }
    void SendTeamHealthCollect(const std::string&, const std::string&, TextCallback done) override {
        FailRequest(done);
    }
    void SendTeamHealth(const std::string&, TextCallback done) override { FailRequest(done); }

    void SendTeamMessage(const std::string&, const std::string&, TeamChatMessageType, const std::string&,
                         SentCallback done) override {
        FailRequest(done);
    }
    void GetTeamMessages(const std::string&, int, const std::string&, PageCallback done) override { FailRequest(done); }
    // The callback is dropped and no message is delivered to it, which leaves the unsubscribe and
    // pause calls below with nothing to end.
    void SubscribeTeamMessages(const std::string&, MessageCallback) override {}
    void UnsubscribeTeamMessages() override {}
    void PauseTeamMessageSubscription() override {}
};

}  // namespace od::sdk
