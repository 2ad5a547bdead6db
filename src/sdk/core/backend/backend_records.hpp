/*
 * Records for what the backend sends and stores, most of them filled from JSON through their field
 * lists. A game derives from UserData and names its extra keys through the two protected methods,
 * which the public getters call. UserDataResponse has a hand-written Read instead, because its
 * keys are not fixed.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/data.hpp"
#include "engine/storage/json_fields.hpp"

namespace od::sdk {

/// Values of any JSON type, by name.
using DataDictionary = std::map<std::string, Data>;

/// The base of a game's record of what the backend keeps for one player.
struct UserData {
    virtual ~UserData() = default;

    /// The keys whose changes the server adds up.
    std::vector<std::string> GetAddableUserDataKeys() const { return GetAddableExtraUserDataKeys(); }
    std::vector<std::string> GetSynchronizedUserDataKeys() const;

    std::string userId;
    std::string username;
    // These two keys also stand as literals in GetSynchronizedUserDataKeys, so a rename must be
    // made in both places.
    OD_JSON_FIELDS(StoredAs("user_id", userId), username);

protected:
    virtual std::vector<std::string> GetAddableExtraUserDataKeys() const = 0;
    virtual std::vector<std::string> GetSynchronizedExtraUserDataKeys() const = 0;
};

struct UserDataResponse {
    static UserDataResponse Read(const Data& data);

    DataDictionary userDataDict;
};

struct Username {
    std::string username;
    OD_JSON_FIELDS(username);
};

// Matches an answer such as {"setUsername": {"username": "max7"}}, where the name lies two levels
// deep.
struct SetUsernameResponse {
    Username usernameClass;
    OD_JSON_FIELDS(StoredAs("setUsername", usernameClass));
};

/// `data` holds JSON.
struct EventData {
    std::string id;
    std::string name;
    bool status = false;
    std::string data;
    int remainingTime = 0;
    OD_JSON_FIELDS(id, name, status, data, StoredAs("remaining_time", remainingTime));
};

using BundleData = EventData;

struct ConnectToFacebook {
    int statusCode = 0;
    std::string statusMsg;
    std::string user_id;
    std::string password;
    OD_JSON_FIELDS(statusCode, statusMsg, user_id, password);
};

struct LeaderboardInfo {
    std::string tID;
    std::string tL;
    std::string tN;
    int eS = 0;
    OD_JSON_FIELDS(tID, tL, tN, eS);
};

struct LeaderboardFriend : LeaderboardInfo {
    std::string userID;
    std::string fbID;
    std::string username;
    int level = 0;
    float sortScore = 0;
    // The list names the four inherited fields as well as the five declared here.
    OD_JSON_FIELDS(tID, tL, tN, eS, userID, fbID, username, level, sortScore);
};

struct LeaderboardFriendsData {
    std::vector<LeaderboardFriend> friendList;
    OD_JSON_FIELDS(friendList);
};

}  // namespace od::sdk
