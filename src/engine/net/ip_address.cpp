/*
 * Lets inet_pton parse the text, so host names fail without a lookup.
 */
#include "engine/net/ip_address.hpp"

#include <arpa/inet.h>

namespace od {

bool IsIpAddress(const std::string& text) {
    // c_str() would cut the text there, hiding what follows.
    if (text.find('\0') != std::string::npos) return false;
    in6_addr address;
    return inet_pton(AF_INET, text.c_str(), &address) == 1 || inet_pton(AF_INET6, text.c_str(), &address) == 1;
}

}  // namespace od
