#include "driver/screen_lookup.hpp"

namespace od::drive {

std::string ScreenOf(const Node& /*node*/) {
    return {};
}

bool IsScreenReady(std::string_view /*screen*/) {
    return false;
}

}  // namespace od::drive
