/*
 * Renders the group records as one line of labelled text; an empty string leaves nothing after its
 * label.
 */
#include "sdk/core/social_group/group_records.hpp"

#include <fmt/core.h>

namespace od::sdk {

std::string Group::ToString() const {
    return fmt::format("group_id: {}, owner: {}, status: {}, created_at: {}", group_id, owner, status, created_at);
}

std::string GroupUser::ToString() const {
    return fmt::format("user_id: {}, group_id: {}, role: {}, status: {}", user_id, group_id, role, status);
}

// Every field is included, so the message text and its content appear in full wherever this line
// is printed.
std::string GroupMessage::ToString() const {
    return fmt::format(
        "msg_id : {}, user_id : {}, group_id : {}, message : {}, message_type : {}, message_content : {}, created_at : "
        "{}, expired_at : {}",
        msg_id, user_id, group_id, message, message_type, message_content, created_at, expired_at);
}

}  // namespace od::sdk
