#pragma once

#include <string>

namespace od::sdk {

struct TimeManagerSave {
    /// UTC Unix seconds in decimal.
    static inline std::string FirstOpenUnixSeconds;
    /// A local date's binary form in decimal.
    static inline std::string GameLeaveTime;
};

}  // namespace od::sdk
