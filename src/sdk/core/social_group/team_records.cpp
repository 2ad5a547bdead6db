/*
 * Turns a team message into JSON text for printing.
 */
#include "sdk/core/social_group/team_records.hpp"

namespace od::sdk {

std::string TeamMessage::ToString() const {
    return ToJson(*this);
}

}  // namespace od::sdk
