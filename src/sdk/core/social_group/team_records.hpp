/*
 * Holds the records exchanged with the team service, each with a field list that ties its members
 * to JSON. TeamResponse gathers the configuration, the team, its users and the asking user's own
 * data in one answer, while the message types wrap TeamMessage singly or as a page with a token. A
 * member left off its list takes no part in the JSON.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/enum_names.hpp"
#include "engine/storage/json_fields.hpp"

namespace od::sdk {

// The team service's answers; a field's name is its key there.

OD_ENUM(TeamChatMessageType, Standard = 0, Join = 1, Kick = 2, HealthRequest = 3, Upgrade = 4, Downgrade = 5, Leave = 6,
        Apply = 7, TeamInfoUpdated = 8, AdminMessage = 9);

struct TeamConfig {
    // These values hold in a default-made config, so a TeamResponse that has not been filled still
    // carries usable limits and costs instead of zeros.
    int TeamCreateCost = 100;
    int TeamCapacity = 50;
    int TeamCoLeaderCapacity = 3;
    int HealthStoreMax = 10;
    int HealthHelpCoin = 5;
    OD_JSON_FIELDS(TeamCreateCost, TeamCapacity, TeamCoLeaderCapacity, HealthStoreMax, HealthHelpCoin);
};

struct Team {
    std::string team_id;
    std::string description;
    std::string logo;
    std::string name;
    int required_level = 0;
    std::string team_type;
    int capacity = 0;
    int max_capacity = 0;
    int teamScore = 0;
    int weeklyHelpCount = 0;
    OD_JSON_FIELDS(team_id, description, logo, name, required_level, team_type, capacity, max_capacity, teamScore,
                   weeklyHelpCount);
};

struct TeamUser {
    std::string user_id;
    std::string username;
    int role = 0;
    int endlessLeagueScore = 0;
    int helpCount = 0;
    int level = 0;
    int status = 0;
    OD_JSON_FIELDS(user_id, username, role, endlessLeagueScore, helpCount, level, status);
};

struct TeamUserInfo {
    std::int64_t nextHealthRequestTime = 0;
    OD_JSON_FIELDS(nextHealthRequestTime);
};

struct TeamResponse {
    TeamConfig configs;
    Team team;
    std::vector<TeamUser> users;
    TeamUserInfo user;
    OD_JSON_FIELDS(configs, team, users, user);
};

struct TeamMessage {
    std::string ToString() const;

    std::string msg_id;
    std::string user_id;
    std::string team_id;
    std::string message;
    // Kept as text, whereas sending takes a TeamChatMessageType, so it must be converted before it
    // is compared with that enum.
    std::string message_type;
    std::string message_content;
    std::int64_t created_at = 0;
    std::int64_t expired_at = 0;
    OD_JSON_FIELDS(msg_id, user_id, team_id, message, message_type, message_content, created_at, expired_at);
};

struct TeamCommonResponse {
    // The comparison is exact: "ok" passes, while "OK" or the empty text of a default-made
    // response does not.
    bool IsStatusOk() const { return statusCode == "ok"; }

    std::string msg_id;
    std::string statusCode;
    std::string statusMsg;
    OD_JSON_FIELDS(msg_id, statusCode, statusMsg);
};

struct TeamMessageResponse {
    std::vector<TeamMessage> items;
    std::string nextToken;
    OD_JSON_FIELDS(items, nextToken);
};

struct GetTeamMessagesResponseContainer : TeamCommonResponse {
    TeamMessageResponse getTeamMessages;
    // The three inherited fields are listed again beside the new one, so that this type's own list
    // is complete and IsStatusOk has a statusCode to test.
    OD_JSON_FIELDS(msg_id, statusCode, statusMsg, getTeamMessages);
};

// Has no status fields, unlike the page answer above, so there is no IsStatusOk to ask.
struct TeamMessageSentResponseContainer {
    TeamMessage teamMessageSent;
    OD_JSON_FIELDS(teamMessageSent);
};

}  // namespace od::sdk
