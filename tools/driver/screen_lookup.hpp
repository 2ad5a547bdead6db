#pragma once

#include <string>
#include <string_view>

namespace od {
class Node;
}

namespace od::drive {

/// The id of the screen that `node` is part of; empty outside any.
std::string ScreenOf(const Node& node);
/// Whether that screen is the current window and takes input.
bool IsScreenReady(std::string_view screen);

}  // namespace od::drive
