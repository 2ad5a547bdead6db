/*
 * Holds plain data records whose OD_JSON_FIELDS lists say which members take part in JSON. Three
 * base records carry a group, a member and a message; the other structs each wrap one of them, or
 * a vector of them, under a single key named after the operation. Renaming a member therefore
 * changes the key, and a new member must also be added to its list.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/json_fields.hpp"

namespace od::sdk {

// The answers of the team service's older group form; a field's name is its key there.

struct Group {
    std::string ToString() const;

    std::string group_id;
    std::string owner;
    std::string status;
    // The number needs its zero, as a default-made record would otherwise hold an indeterminate
    // value, while the strings start empty by themselves.
    std::int64_t created_at = 0;
    OD_JSON_FIELDS(group_id, owner, status, created_at);
};

struct GroupUser {
    std::string ToString() const;

    std::string user_id;
    std::string group_id;
    int role = 0;
    std::string status;
    OD_JSON_FIELDS(user_id, group_id, role, status);
};

struct GroupMessage {
    std::string ToString() const;

    std::string msg_id;
    std::string user_id;
    std::string group_id;
    std::string message;
    std::string message_type;
    std::string message_content;
    std::int64_t created_at = 0;
    std::int64_t expired_at = 0;
    OD_JSON_FIELDS(msg_id, user_id, group_id, message, message_type, message_content, created_at, expired_at);
};

struct GetGroupResponse {
    Group getGroup;
    OD_JSON_FIELDS(getGroup);
};

struct DeleteGroupResponse {
    Group groupDelete;
    OD_JSON_FIELDS(groupDelete);
};

struct GetGroupUserResponse {
    GroupUser getGroupUser;
    OD_JSON_FIELDS(getGroupUser);
};

// Creating a group answers with a membership record, so the owner and created_at of a Group are
// not available from it.
struct CreateGroupResponse {
    GroupUser groupCreate;
    OD_JSON_FIELDS(groupCreate);
};

struct SetGroupManagerResponse {
    GroupUser groupSetManager;
    OD_JSON_FIELDS(groupSetManager);
};

struct JoinGroupUserResponse {
    GroupUser groupUserJoin;
    OD_JSON_FIELDS(groupUserJoin);
};

struct LeaveGroupUserResponse {
    GroupUser groupUserLeave;
    OD_JSON_FIELDS(groupUserLeave);
};

struct DeleteGroupUserResponse {
    GroupUser groupUserDelete;
    OD_JSON_FIELDS(groupUserDelete);
};

struct UpgradeGroupUserResponse {
    GroupUser groupUserUpgrade;
    OD_JSON_FIELDS(groupUserUpgrade);
};

struct DowngradeGroupUserResponse {
    GroupUser groupUserDowngrade;
    OD_JSON_FIELDS(groupUserDowngrade);
};

struct GetGroupUsersResponse {
    std::vector<GroupUser> getGroupUsers;
    OD_JSON_FIELDS(getGroupUsers);
};

struct GetGroupMessagesResponse {
    std::vector<GroupMessage> getGroupMessages;
    OD_JSON_FIELDS(getGroupMessages);
};

// Differs from the send answer only in its key, groupMessageSent against groupMessageSend, so the
// two types cannot stand in for each other.
struct GroupMessageReceiveResponse {
    std::string ToString() const { return groupMessageSent.ToString(); }

    GroupMessage groupMessageSent;
    OD_JSON_FIELDS(groupMessageSent);
};

struct GroupMessageSendResponse {
    std::string ToString() const { return groupMessageSend.ToString(); }

    GroupMessage groupMessageSend;
    OD_JSON_FIELDS(groupMessageSend);
};

}  // namespace od::sdk
