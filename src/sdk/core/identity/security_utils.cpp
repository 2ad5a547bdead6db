#include "sdk/core/identity/security_utils.hpp"

#include "engine/storage/crypto.hpp"
#include "sdk/core/settings.hpp"

namespace od::sdk {

std::string SecurityUtils::Encrypt(std::string_view input, std::string_view passPhrase) {
    return crypto::EncodeBase64(crypto::EncryptTripleDes(input, crypto::Md5(passPhrase)));
}

std::optional<std::string> SecurityUtils::Decrypt(std::string_view input, std::string_view passPhrase) {
    const auto cipher = crypto::DecodeBase64(input);
    return cipher ? crypto::DecryptTripleDes(*cipher, crypto::Md5(passPhrase)) : std::nullopt;
}

std::string SecurityUtils::GenerateToken(std::string_view input) {
    return crypto::ToHex(crypto::Sha1(std::string(input) + Settings::Get().Secrets["SecurityKey"]));
}

}  // namespace od::sdk
