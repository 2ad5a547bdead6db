/*
 * Splits, trims and replaces text byte by byte and converts between UTF-8 and code points.
 * Decoding and escaping both walk the text through LeadingCodePoint, so they agree on which bytes
 * are malformed. Such a byte is consumed alone, which lets reading pick up again at the next valid
 * character.
 */
#include "engine/core/strings.hpp"

#include <array>
#include <bit>

namespace od {
namespace {

std::string ShiftLetters(std::string_view text, char first, char target) {
    std::string result(text);
    for (char& letter : result) {
        // Keeps the offset within the alphabet, and leaves bytes outside the 26 letters alone,
        // including those of multi-byte characters.
        if (letter >= first && letter < first + 26) letter = static_cast<char>(letter - first + target);
    }
    return result;
}

/// The code point at the start of `text` and its length in bytes.
std::pair<char32_t, std::size_t> LeadingCodePoint(std::string_view text) {
    constexpr std::pair<char32_t, std::size_t> kMalformed{0xFFFD, 1};
    // Indexed by length in bytes. A smaller value in that many bytes is an overlong form, such as
    // C0 80 for zero.
    constexpr std::array<char32_t, 5> kSmallestOfLength{0, 0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits of the first byte give the length: none for ASCII, one for a stray
    // continuation byte, two to four for a longer sequence.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return {lead, 1};
    if (length == 1 || length > 4 || length > text.size()) return kMalformed;

    // The shift binds first, so the mask keeps the payload bits below the length marker. For C3 A9
    // it is 0x1F, which leaves 3; the next byte adds 0x29 and makes 0xE9.
    char32_t point = lead & 0x7Fu >> length;
    for (const char next : text.substr(1, length - 1)) {
        if ((next & 0xC0) != 0x80) return kMalformed;
        point = point << 6 | static_cast<char32_t>(next & 0x3F);
    }
    const bool isSurrogate = point >= 0xD800 && point <= 0xDFFF;
    if (point < kSmallestOfLength[length] || point > 0x10FFFF || isSurrogate) return kMalformed;
    return {point, length};
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", an empty piece and "b"; what follows the last separator is added after the
    // loop.
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    // Only spaces, or nothing at all: an empty view that still points into the text.
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would match at 0 forever, so it leaves the text unchanged. Replaced
    // text is not searched again: "aaa" with "aa" turned into "b" gives "ba".
    for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string points;
    while (!text.empty()) {
        const auto [point, length] = LeadingCodePoint(text);
        points.push_back(point);
        text.remove_prefix(length);
    }
    return points;
}

std::string EscapeMalformedUtf8(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string escaped;
    while (!text.empty()) {
        const auto [point, length] = LeadingCodePoint(text);
        const auto lead = static_cast<unsigned char>(text.front());
        // A genuine U+FFFD in the text is three bytes long, so length 1 tells a malformed byte
        // from it.
        if (point == 0xFFFD && length == 1 && lead >= 0x80) {
            escaped.append("\\x").append(1, kDigits[lead >> 4]).append(1, kDigits[lead & 0xF]);
        } else {
            escaped.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return escaped;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t point : text) {
        // Continuation bytes needed, counted by the thresholds passed: 0xE9 passes one, so it
        // takes two bytes.
        const int trailing = (point >= 0x80) + (point >= 0x800) + (point >= 0x10000);
        // Only the low byte survives the cast: C0, E0 or F0 for one, two or three trailing bytes.
        // ASCII must have no marker, or its top bit would be set.
        const char32_t marker = trailing == 0 ? 0 : 0xFF80u >> trailing;
        bytes.push_back(static_cast<char>(marker | point >> 6 * trailing));
        for (int shift = 6 * (trailing - 1); shift >= 0; shift -= 6) {
            bytes.push_back(static_cast<char>(0x80 | (point >> shift & 0x3F)));
        }
    }
    return bytes;
}

}  // namespace od
