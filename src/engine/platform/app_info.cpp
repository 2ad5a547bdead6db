/*
 * Gives the value of ORCHARDROP_VERSION as a string view.
 */
#include "engine/platform/app_info.hpp"

namespace od {

std::string_view AppVersion() {
    return ORCHARDROP_VERSION;
}

}  // namespace od
