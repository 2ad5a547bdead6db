#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace od::sdk {

/// The ciphers of stored files and of peers; they keep out the curious, no more. Safe on any thread.
class SecurityUtils {
public:
    /// Base64 of TripleDES under the MD5 digest of `passPhrase`.
    static std::string Encrypt(std::string_view input, std::string_view passPhrase);
    /// Nothing for damaged text and, nearly always, for another pass phrase.
    static std::optional<std::string> Decrypt(std::string_view input, std::string_view passPhrase);
    /// 40 hexadecimal digits that sign `input` with the secret shared with the service.
    static std::string GenerateToken(std::string_view input);
};

}  // namespace od::sdk
