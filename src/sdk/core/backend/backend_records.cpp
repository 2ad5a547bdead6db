/*
 * Builds the list of synchronized keys and reads a user data answer into a dictionary.
 */
#include "sdk/core/backend/backend_records.hpp"

#include <utility>

namespace od::sdk {

std::vector<std::string> UserData::GetSynchronizedUserDataKeys() const {
    std::vector<std::string> keys{"user_id", "username"};
    for (std::string& key : GetSynchronizedExtraUserDataKeys()) keys.push_back(std::move(key));
    return keys;
}

UserDataResponse UserDataResponse::Read(const Data& data) {
    // An answer without this member gives an empty dictionary, not an error.
    if (!data.Has("getUserData")) return {};
    const auto members = data["getUserData"].Members();
    return {{members.begin(), members.end()}};
}

}  // namespace od::sdk
