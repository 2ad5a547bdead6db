/*
 * Sets the contract between the team manager and a team service. The operations return nothing, so
 * an outcome reaches the caller only through the callback passed in. The base class keeps a single
 * piece of state, whether the start has finished; a derived class reports that through
 * InitializeFinished, which may happen after its Initialize has returned.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/scope.hpp"
#include "sdk/core/social_group/team_records.hpp"

namespace od::sdk {

/// What a team's leader chooses.
struct TeamForm {
    std::string name;
    std::string description;
    // Text despite its name, like the logo field of the team record, so a number has to be
    // converted before it is put here.
    std::string logoIndex;
    bool isOpen = true;
    int minLevel = 0;
};

/// The callbacks of the team operations. Any of them may be empty.
struct SocialGroupCallbacks {
    using TextCallback = std::function<void(bool success, const std::string&)>;
    using TeamCallback = std::function<void(bool success, const TeamResponse&)>;
    using TeamsCallback = std::function<void(bool success, const std::vector<Team>&)>;
    using SentCallback = std::function<void(bool success, const std::vector<std::string>& errors,
                                            const std::map<std::string, std::string>&)>;
    using PageCallback =
        std::function<void(bool success, const std::vector<TeamMessage>&, const std::string& nextToken)>;
    using MessageCallback = std::function<void(const TeamMessage&)>;
};

/// A service for teams of players, with their chat and their requests for lives.
class SocialGroupPlatformBase : public Scope, public SocialGroupCallbacks {
public:
    bool IsInitialized() const { return _isInitialized; }
    virtual void Initialize(bool dataSharable) = 0;
    // This and the next two notices do nothing by default, so a service overrides just those it
    // needs, while the pure virtual operations must all be supplied.
    virtual void DataSharableChanged(bool /*dataSharable*/) {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnShutdown() {}

    virtual void GetMyTeam(TeamCallback done) = 0;
    virtual void GetTeam(const std::string& teamId, TeamCallback done) = 0;
    virtual void GetSuggestedTeams(int playerLevel, TeamsCallback done) = 0;
    virtual void GetTeamSearch(const std::string& text, TeamsCallback done) = 0;
    virtual void CreateTeam(const TeamForm& form, TextCallback done) = 0;
    virtual void EditTeam(const TeamForm& form, TextCallback done) = 0;
    virtual void JoinTeam(const std::string& teamId, TextCallback done) = 0;
    virtual void LeaveTeam(const std::string& teamId, TextCallback done) = 0;

    virtual void KickUser(const std::string& userId, TextCallback done) = 0;
    virtual void ApplyUser(const std::string& userId, TextCallback done) = 0;
    virtual void UpgradeUser(const std::string& userId, TextCallback done) = 0;
    virtual void DowngradeUser(const std::string& userId, TextCallback done) = 0;

    // The argument has no default here, unlike in the manager, and may be an empty function. An
    // implementation has to test it before the call, because calling an empty std::function throws
    // std::bad_function_call.
    virtual void SendTeamHealthRequest(TextCallback done) = 0;
    virtual void SendTeamHealthCollect(const std::string& messageId, const std::string& senderUserId,
                                       TextCallback done) = 0;
    virtual void SendTeamHealth(const std::string& messageId, TextCallback done) = 0;

    virtual void SendTeamMessage(const std::string& teamId, const std::string& message, TeamChatMessageType type,
                                 const std::string& content, SentCallback done) = 0;
    virtual void GetTeamMessages(const std::string& teamId, int limit, const std::string& nextToken,
                                 PageCallback done) = 0;
    virtual void SubscribeTeamMessages(const std::string& teamId, MessageCallback onMessage) = 0;
    virtual void UnsubscribeTeamMessages() = 0;
    virtual void PauseTeamMessageSubscription() = 0;

    // Carries no arguments, so it tells listeners that the start is complete but gives no reason
    // when a start fails.
    Event<> OnInitializeFinished;

protected:
    // The flag is set before the event is raised, so that a listener which asks IsInitialized
    // during the event already gets true.
    void InitializeFinished() {
        _isInitialized = true;
        OnInitializeFinished.Raise();
    }

private:
    // Private, so derived classes can change it only through InitializeFinished, and nothing here
    // sets it back to false.
    bool _isInitialized = false;
};

}  // namespace od::sdk
