/*
 * Prepares text for use in addresses and addresses for use in logs.
 */
#include "engine/net/http.hpp"

#include <fmt/core.h>

namespace od {

std::string UrlEncode(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char letter : text) {
        if (kUnreserved.find(letter) != std::string_view::npos) {
            encoded += letter;
        } else {
            // Works byte by byte, so é in UTF-8 becomes %C3%A9; the cast keeps such bytes
            // positive.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return encoded;
}

std::string UrlForLog(std::string_view url) {
    constexpr std::string_view kAfterScheme = "://";
    std::string shown(url.substr(0, url.find_first_of("?#\r\n")));
    const std::size_t scheme = shown.find(kAfterScheme);
    const std::size_t host = scheme == std::string::npos ? 0 : scheme + kAfterScheme.size();
    // The last @ before the path ends the login, so a password may hold another @, and one in the
    // path stays.
    const std::size_t at = shown.rfind('@', shown.find('/', host));
    if (at != std::string::npos && at >= host) shown.erase(host, at + 1 - host);
    return shown;
}

}  // namespace od
