/*
 * Stores one text for each key, as plain text in the preferences or as an enciphered file with its
 * length in front. The method last used is itself a number in the preferences, and it stands in
 * when a caller names none. Writing passes through Encrypt and then WithLength, reading through
 * WithoutLength and then Decrypt, so both directions must change together.
 */
#include "app/legacy/legacy_storage.hpp"

#include <cstdint>
#include <optional>

#include "engine/core/data.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/preferences.hpp"
#include "sdk/core/identity/security_utils.hpp"
#include "sdk/core/settings.hpp"

namespace od::legacy {
namespace {

constexpr std::string_view kLastSaveMethodTypePrefsKey = "SaveManager_LastSaveMethodType";

// A file starts with its text's length in groups of seven bits, lowest first; a set top bit announces another group.
constexpr int kGroupBits = 7;
constexpr unsigned kMoreFollows = 1 << kGroupBits;
// Five groups carry 35 bits, enough for any 32-bit length.
constexpr std::size_t kMostGroups = 5;

std::string WithLength(std::string_view text) {
    std::string bytes;
    std::size_t length = text.size();
    // The cast keeps the low eight bits: seven of the length and the mark. A length of 300 is 2 *
    // 128 + 44, so it becomes the bytes 172 (44 + 128) and 2.
    for (; length >= kMoreFollows; length >>= kGroupBits) bytes += static_cast<char>(length | kMoreFollows);
    bytes += static_cast<char>(length);
    return bytes.append(text);
}

// Gives nothing when no group ends the length within five bytes, or when fewer bytes follow than
// it promises. Bytes beyond the length are ignored.
std::optional<std::string_view> WithoutLength(std::string_view bytes) {
    std::uint64_t length = 0;
    for (std::size_t index = 0; index < kMostGroups && index < bytes.size(); ++index) {
        const auto group = static_cast<unsigned char>(bytes[index]);
        // The bytes 172 and 2 give 44 and then 2 << 7, together 300.
        length |= std::uint64_t{group % kMoreFollows} << (kGroupBits * index);
        if (group >= kMoreFollows) continue;
        const std::string_view rest = bytes.substr(index + 1);
        return rest.size() >= length ? std::optional(rest.substr(0, length)) : std::nullopt;
    }
    return std::nullopt;
}

std::filesystem::path FileOf(const std::string& key) {
    return Engine::Current().DataDir() / (key + ".bin");
}

const std::string& PassPhrase() {
    return sdk::Settings::Get().Secrets["LegacySaveHash"];
}

}  // namespace

SaveMethodType LegacyStorage::GetLastSaveMethodType() {
    // The cast accepts any stored number, so users of the result must cope with a value that is
    // neither method.
    return static_cast<SaveMethodType>(Use<Preferences>().GetInt(kLastSaveMethodTypePrefsKey));
}

void LegacyStorage::SetLastSaveMethodType(SaveMethodType method) {
    Use<Preferences>().SetInt(kLastSaveMethodTypePrefsKey, static_cast<int>(method));
}

bool LegacyStorage::IsSaveMethodTypeRemembered() {
    return Use<Preferences>().HasKey(kLastSaveMethodTypePrefsKey);
}

std::string LegacyStorage::Load(const std::string& key, SaveMethodType method) {
    switch (method) {
        case SaveMethodType::Preferences: return Use<Preferences>().GetString(key);
        case SaveMethodType::File: return ReadSaveFile(key);
    }
    // Reached for a method that is neither; callers see the same empty text as for a key without a
    // save.
    return {};
}

void LegacyStorage::Delete(const std::string& key, SaveMethodType method) {
    if (method == SaveMethodType::File) {
        DeleteSaveFile(key);
    } else if (method == SaveMethodType::Preferences) {
        Use<Preferences>().DeleteKey(key);
        Use<Preferences>().Save();
    }
}

std::filesystem::path LegacyStorage::SetAside(const std::string& key, SaveMethodType method) {
    if (method == SaveMethodType::File) return MoveAside(FileOf(key));
    Preferences& preferences = Use<Preferences>();
    preferences.SetAside(key);
    // The caller is told where the text now lies, so a move that did not reach the disk has to
    // count as a failure.
    if (!preferences.Save()) throw StorageError(preferences.File().string() + " cannot be written");
    return preferences.File();
}

bool LegacyStorage::HasSaveFile(const std::string& key) {
    std::error_code error;
    // The status of the link itself is asked for, so a link whose target is gone still counts as a
    // file. The error argument keeps a failed look from throwing.
    return std::filesystem::exists(std::filesystem::symlink_status(FileOf(key), error));
}

std::string LegacyStorage::ReadSaveFile(const std::string& key) {
    const auto bytes = ReadFile(FileOf(key), kLargestStateFile);
    // No bytes means no save and gives an empty text. Bytes with a bad length or cipher throw
    // instead, so that damage is not taken for absence.
    if (!bytes) return {};
    const auto cipher = WithoutLength(*bytes);
    const auto text = cipher ? sdk::SecurityUtils::Decrypt(*cipher, PassPhrase()) : std::nullopt;
    if (!text) throw DataError(FileOf(key).filename().string() + " cannot be deciphered");
    return *text;
}

void LegacyStorage::SaveSaveFile(const std::string& key, std::string_view text) {
    ReplaceFile(FileOf(key), WithLength(sdk::SecurityUtils::Encrypt(text, PassPhrase())));
}

void LegacyStorage::DeleteSaveFile(const std::string& key) {
    // Does not throw when there is no such file.
    std::filesystem::remove(FileOf(key));
}

}  // namespace od::legacy
