#pragma once

#include <string_view>

namespace od {

inline constexpr std::string_view kAppName = "Orchardrop";
/// What stores and outside services know the game by.
inline constexpr std::string_view kAppId = "com.qorvane.orchardrop";

/// The project's version, as in "1.3.0".
std::string_view AppVersion();

}  // namespace od
