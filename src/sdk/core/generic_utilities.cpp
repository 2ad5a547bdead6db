/*
 * Text helpers that build and return new strings and leave their input as it was.
 */
#include "sdk/core/generic_utilities.hpp"

#include "engine/core/strings.hpp"

namespace od::sdk {

std::string RemoveWhitespace(std::string_view text) {
    static constexpr std::u32string_view kWhitespace =
        U" \t\n\v\f\r\x85\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A"
        U"\u2028\u2029\u202F\u205F\u3000";
    // White space is matched by code point: U+00A0 takes two bytes in UTF-8 and could not be found
    // byte by byte.
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [](char32_t character) { return kWhitespace.find(character) != kWhitespace.npos; });
    return EncodeUtf8(characters);
}

std::string JoinWithCommas(std::span<const std::string> items) {
    std::string text;
    for (const std::string& item : items) {
        // Compares addresses, so only the first element goes without a separator.
        if (&item != items.data()) text += ", ";
        text += item;
    }
    return text;
}

}  // namespace od::sdk
