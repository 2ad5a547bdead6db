#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Hashes, ciphers, encodings and secure randomness. Bytes travel in `std::string`. Safe on any thread.
namespace od::crypto {

/// Raw digests. MD5 and SHA-1 are here for stored and peer formats only.
std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
std::string EncodeBase64(std::string_view bytes);
/// White space is skipped. Nothing for text that is not padded, standard Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

/// Two-key TripleDES in ECB mode with PKCS7 padding; `key` has 16 bytes.
std::string EncryptTripleDes(std::string_view plain, std::string_view key);
/// Nothing when the length or the padding is wrong.
std::optional<std::string> DecryptTripleDes(std::string_view cipher, std::string_view key);

std::string RandomBytes(std::size_t count);
/// `length` characters drawn uniformly from `alphabet`.
std::string RandomText(std::size_t length, std::string_view alphabet);
/// A random UUID in the lower-case form 8-4-4-4-12.
std::string NewUuid();

}  // namespace od::crypto
