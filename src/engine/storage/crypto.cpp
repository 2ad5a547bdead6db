/*
 * Wraps OpenSSL's digests, TripleDES, Base64 and random generator in functions that take views and
 * return strings. Each result is written straight into a string sized beforehand, then cut to the
 * length really used where that can differ. Unusable input to a decoder gives an empty optional,
 * while a missing algorithm or failed randomness throws.
 */
#include "engine/storage/crypto.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace od::crypto {
namespace {

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* RoomIn(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), RoomIn(digest), nullptr, kind, nullptr)) {
        throw std::runtime_error("the digest is not available");
    }
    return digest;
}

std::optional<std::string> TripleDes(std::string_view input, std::string_view key, bool encrypt) {
    const EVP_CIPHER* kind = EVP_des_ede_ecb();
    // OpenSSL is given no key length and would read 16 bytes whatever the view holds, so the
    // length is checked first.
    if (std::ssize(key) != EVP_CIPHER_get_key_length(kind)) throw std::invalid_argument("the key must have 16 bytes");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    if (!cipher || !EVP_CipherInit_ex(cipher.get(), kind, nullptr, BytesOf(key), nullptr, encrypt)) {
        throw std::runtime_error("TripleDES is not available");
    }
    // Padding always adds 1 to 8 bytes, so 8 bytes of input encrypt to 16; the extra room covers
    // that.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    // On decryption the final call checks the padding, so a wrong key usually ends here too.
    if (!EVP_CipherUpdate(cipher.get(), RoomIn(output), &body, BytesOf(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), RoomIn(output) + body, &tail)) {
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Sha1(std::string_view bytes) {
    return Digest(EVP_sha1(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // The byte is unsigned so that the shift gives 0 to 15: 0xAF becomes "af".
    for (const unsigned char byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 0xF]};
    return text;
}

std::string EncodeBase64(std::string_view bytes) {
    // Four letters for each begun group of three bytes, plus one for the terminating zero that
    // OpenSSL writes: 4 bytes need 8 + 1, and the resize drops the last.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(RoomIn(text), BytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string letters(text);
    std::erase_if(letters, [](char letter) { return std::string_view(" \t\r\n").find(letter) != std::string::npos; });
    // OpenSSL accepts padding anywhere and decodes it as zero bytes.
    const std::size_t body = std::min(letters.find_first_not_of(kAlphabet), letters.size());
    const std::size_t padding = letters.size() - body;
    if (letters.size() % 4 != 0 || padding > 2 || letters.find_first_not_of('=', body) != std::string::npos) {
        return std::nullopt;
    }
    std::string bytes(letters.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(RoomIn(bytes), BytesOf(letters), static_cast<int>(letters.size())) < 0) return std::nullopt;
    // The decoder counts padding as data: "YWI=" gives 3 bytes, of which 2 remain.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string EncryptTripleDes(std::string_view plain, std::string_view key) {
    return TripleDes(plain, key, true).value();
}

std::optional<std::string> DecryptTripleDes(std::string_view cipher, std::string_view key) {
    return TripleDes(cipher, key, false);
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(RoomIn(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("no secure randomness");
    return bytes;
}

// The alphabet must have 1 to 256 characters. With 62, `fairBytes` is 248, so bytes 248 to 255 are
// dropped and each character has four byte values.
std::string RandomText(std::size_t length, std::string_view alphabet) {
    // Bytes beyond the last whole round of the alphabet would favour its first letters.
    const std::size_t fairBytes = 256 - 256 % alphabet.size();
    std::string text;
    // Each round draws only as many bytes as are still lacking, so the text never overshoots;
    // dropped bytes cost another round.
    while (text.size() < length) {
        for (const unsigned char byte : RandomBytes(length - text.size())) {
            if (byte < fairBytes) text += alphabet[byte % alphabet.size()];
        }
    }
    return text;
}

std::string NewUuid() {
    std::string bytes = RandomBytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // the standard variant
    std::string text = ToHex(bytes);
    // The positions count the dashes already put in, so they must ascend: 13 is 12 digits and one
    // dash.
    for (const std::size_t position : {8, 13, 18, 23}) text.insert(position, 1, '-');
    return text;
}

}  // namespace od::crypto
