#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace od::sdk {

class Utils {
public:
    static std::string GenerateUUID();

    static std::string Base64Encode(std::string_view plainText);
    /// Nothing for malformed text.
    static std::optional<std::string> Base64Decode(std::string_view text);
    /// With "-" and "_", and without padding.
    static std::string EncodeBase64Url(std::string_view plainText);
    static std::optional<std::string> DecodeBase64Url(std::string_view text);

    /// The form of analytics names: "LevelUp" and "level up" give "level_up", and "HTTP" gives "h_t_t_p".
    static std::string ToSnakeCase(std::string_view input);
};

}  // namespace od::sdk
