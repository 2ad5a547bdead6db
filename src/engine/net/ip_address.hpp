#pragma once

#include <string>

namespace od {

/// Whether `text` is an IPv4 address in dotted form or an IPv6 address.
bool IsIpAddress(const std::string& text);

}  // namespace od
