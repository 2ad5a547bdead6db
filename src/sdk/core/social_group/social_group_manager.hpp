/*
 * Gives callers one front for team operations by handing each call to the platform object that the
 * manager owns. Callbacks are taken by value and moved on, so the manager keeps no record of
 * requests under way, and answers come straight from the platform. The forwarding methods do not
 * check whether the platform has started; a caller that depends on it asks IsInitialized first.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "sdk/core/manager_base.hpp"
#include "sdk/core/social_group/social_group_platform_base.hpp"

namespace od::sdk {

/// Teams of players. Starts once the device is online.
class SocialGroupManager final : public ManagerBase, public SocialGroupCallbacks {
public:
    SocialGroupManager();

    void Initialize(bool dataSharable, bool isFirstSession, DateTime firstSessionTime) override;
    // Asks the platform rather than noting that Initialize was called, so it can still be false
    // after Initialize has returned, until the platform announces that it has finished.
    bool IsInitialized() const { return _platform->IsInitialized(); }
    void OnFocusChanged(bool focused) override { _platform->OnFocusChanged(focused); }
    void OnShutdown() override { _platform->OnShutdown(); }

    void GetMyTeam(TeamCallback done) { _platform->GetMyTeam(std::move(done)); }
    void GetTeam(const std::string& teamId, TeamCallback done) { _platform->GetTeam(teamId, std::move(done)); }
    void GetSuggestedTeams(int playerLevel, TeamsCallback done) {
        _platform->GetSuggestedTeams(playerLevel, std::move(done));
    }
    void GetTeamSearch(const std::string& text, TeamsCallback done) { _platform->GetTeamSearch(text, std::move(done)); }
    void CreateTeam(const TeamForm& form, TextCallback done) { _platform->CreateTeam(form, std::move(done)); }
    void EditTeam(const TeamForm& form, TextCallback done) { _platform->EditTeam(form, std::move(done)); }
    void JoinTeam(const std::string& teamId, TextCallback done) { _platform->JoinTeam(teamId, std::move(done)); }
    void LeaveTeam(const std::string& teamId, TextCallback done) { _platform->LeaveTeam(teamId, std::move(done)); }

    void KickUser(const std::string& userId, TextCallback done) { _platform->KickUser(userId, std::move(done)); }
    void ApplyUser(const std::string& userId, TextCallback done) { _platform->ApplyUser(userId, std::move(done)); }
    void UpgradeUser(const std::string& userId, TextCallback done) { _platform->UpgradeUser(userId, std::move(done)); }
    void DowngradeUser(const std::string& userId, TextCallback done) {
        _platform->DowngradeUser(userId, std::move(done));
    }

    // The callback defaults to empty, so a caller that does not need the outcome can leave it out;
    // the empty function is still passed on to the platform.
    void SendTeamHealthRequest(TextCallback done = {}) { _platform->SendTeamHealthRequest(std::move(done)); }
    void SendTeamHealthCollect(const std::string& messageId, const std::string& senderUserId, TextCallback done = {}) {
        _platform->SendTeamHealthCollect(messageId, senderUserId, std::move(done));
    }
    void SendTeamHealth(const std::string& messageId, TextCallback done = {}) {
        _platform->SendTeamHealth(messageId, std::move(done));
    }

    void SendTeamMessage(const std::string& teamId, const std::string& message, TeamChatMessageType type,
                         const std::string& content, SentCallback done = {}) {
        _platform->SendTeamMessage(teamId, message, type, content, std::move(done));
    }
    // Reads one page; the callback brings a nextToken, which is the argument for asking for the
    // page after it.
    void GetTeamMessages(const std::string& teamId, int limit, const std::string& nextToken, PageCallback done) {
        _platform->GetTeamMessages(teamId, limit, nextToken, std::move(done));
    }
    // Unlike the other callbacks this one has no success flag and receives one message per call,
    // so whatever it captures must stay valid for as long as the subscription runs.
    void SubscribeTeamMessages(const std::string& teamId, MessageCallback onMessage) {
        _platform->SubscribeTeamMessages(teamId, std::move(onMessage));
    }
    void UnsubscribeTeamMessages() { _platform->UnsubscribeTeamMessages(); }
    void PauseTeamMessageSubscription() { _platform->PauseTeamMessageSubscription(); }

private:
    void OnDataSharableChanged(bool dataSharable) override;

    // Set in the constructor and not replaced afterwards, which is why the forwarding methods use
    // it without a null test.
    std::unique_ptr<SocialGroupPlatformBase> _platform;
};

}  // namespace od::sdk
