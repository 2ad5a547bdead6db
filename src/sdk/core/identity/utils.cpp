#include "sdk/core/identity/utils.hpp"

#include <algorithm>

#include "engine/core/strings.hpp"
#include "engine/storage/crypto.hpp"
#include "sdk/core/generic_utilities.hpp"

namespace od::sdk {

std::string Utils::GenerateUUID() {
    return crypto::NewUuid();
}

std::string Utils::Base64Encode(std::string_view plainText) {
    return crypto::EncodeBase64(plainText);
}

std::optional<std::string> Utils::Base64Decode(std::string_view text) {
    return crypto::DecodeBase64(text);
}

std::string Utils::EncodeBase64Url(std::string_view plainText) {
    std::string text = Base64Encode(plainText);
    std::erase(text, '=');
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

std::optional<std::string> Utils::DecodeBase64Url(std::string_view text) {
    std::string standard(text);
    std::ranges::replace(standard, '-', '+');
    std::ranges::replace(standard, '_', '/');
    standard.append((4 - standard.size() % 4) % 4, '=');
    return Base64Decode(standard);
}

std::string Utils::ToSnakeCase(std::string_view input) {
    std::string capitalised;
    for (const std::string_view word : Split(input, ' ')) {
        if (!word.empty()) capitalised.append(ToUpper(word.substr(0, 1))).append(word.substr(1));
    }
    std::string snake;
    for (const char letter : RemoveWhitespace(capitalised)) {
        if (letter >= 'A' && letter <= 'Z') snake += '_';
        snake += letter;
    }
    return ToLower(std::string_view(snake).substr(snake.starts_with('_') ? 1 : 0));
}

}  // namespace od::sdk
