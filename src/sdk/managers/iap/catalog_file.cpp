/*
 * Turns the catalogue's JSON into the bytes of its file and back. `Encode` enciphers the text and
 * wraps it in a string record; `Decode` unwraps, deciphers and parses, throwing `DataError` at the
 * first step that fails. Both take the same pass phrase from the settings.
 */
#include "sdk/managers/iap/catalog_file.hpp"

#include <optional>

#include "sdk/core/identity/security_utils.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/core/settings.hpp"

namespace od::sdk {
namespace {

using namespace std::string_view_literals;

// The file is one MS-NRBF string: the stream's header record and the string record's type and id, then the length in
// groups of seven bits, the text and the end record.
constexpr auto kRecordStart = "\x00\x01\0\0\0\xFF\xFF\xFF\xFF\x01\0\0\0\0\0\0\0\x06\x01\0\0\0"sv;
constexpr char kEndRecord = 0x0B;
constexpr unsigned kLengthBits = 7;
// This is 128, the top bit of a length byte, set when another group follows.
constexpr std::size_t kMoreFollows = 1U << kLengthBits;
constexpr unsigned kMostLengthBytes = 5;

std::string WriteStringRecord(std::string_view text) {
    std::string bytes(kRecordStart);
    std::size_t length = text.size();
    // Low groups go first: 300 is written as 0xAC, 0x02. The cast keeps just the low eight bits,
    // and a length below 128 takes a single byte.
    for (; length >= kMoreFollows; length >>= kLengthBits) bytes += static_cast<char>(length | kMoreFollows);
    bytes += static_cast<char>(length);
    return bytes.append(text) + kEndRecord;
}

/// Whatever follows the record is ignored.
std::optional<std::string_view> ReadStringRecord(std::string_view bytes) {
    if (!bytes.starts_with(kRecordStart)) return std::nullopt;
    bytes.remove_prefix(kRecordStart.size());
    std::size_t length = 0;
    for (unsigned group = 0; group < kMostLengthBytes && !bytes.empty(); ++group) {
        // Plain `char` may be signed, and 0xAC would then widen to a huge number.
        const std::size_t byte = static_cast<unsigned char>(bytes.front());
        bytes.remove_prefix(1);
        length |= (byte % kMoreFollows) << (group * kLengthBits);
        // For 0xAC, 0x02 the sum is 44 + (2 << 7) = 300. A length beyond the remaining bytes is
        // refused, and the returned view points into the caller's buffer.
        if (byte < kMoreFollows) return length <= bytes.size() ? std::optional(bytes.substr(0, length)) : std::nullopt;
    }
    // The bytes ran out, or the fifth still announced another.
    return std::nullopt;
}

const std::string& PassPhrase() {
    return Settings::Get().Secrets["CatalogPassPhrase"];
}

}  // namespace

std::string CatalogFile::Encode(std::string_view json) {
    return WriteStringRecord(SecurityUtils::Encrypt(json, PassPhrase()));
}

CatalogFile CatalogFile::Decode(std::string_view bytes) {
    const auto cipher = ReadStringRecord(bytes);
    if (!cipher) throw DataError("the file holds no string record");
    const auto json = SecurityUtils::Decrypt(*cipher, PassPhrase());
    if (!json) throw DataError("the file cannot be deciphered");
    SDKLog::Info(*json, "LoadFromSave");
    return {FromJson<std::vector<ProductInfo>>(Data::Parse(*json, "the product list")["productInfos"])};
}

}  // namespace od::sdk
