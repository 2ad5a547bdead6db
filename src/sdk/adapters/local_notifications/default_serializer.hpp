#pragma once

#include <filesystem>
#include <span>

#include "sdk/adapters/local_notifications/game_notification.hpp"

namespace od::sdk {

/// Keeps notifications in a binary file while the game is away. Failures are logged, not thrown.
///
/// Little-endian: a version byte (2), an int32 count, then for each an optional int32 id, the texts title, body,
/// subtitle, channel and (from version 1) data, an optional int32 badge, int64 ticks, int32 priority and a delayed
/// flag. An optional is a flag byte and, if that is set, its value; a text is its length, 7 bits a byte, and its UTF-8.
class DefaultSerializer {
public:
    explicit DefaultSerializer(std::filesystem::path file) : _file(std::move(file)) {}

    void Serialize(std::span<const AndroidGameNotification> notifications) const;
    /// None for a file that is missing, or unreadable and then moved aside.
    std::vector<AndroidGameNotification> Deserialize() const;

    static std::string Encode(std::span<const AndroidGameNotification> notifications);
    /// Throws `StorageError` for bytes that end too soon or hold no date.
    static std::vector<AndroidGameNotification> Decode(std::string_view bytes);

private:
    std::filesystem::path _file;
};

}  // namespace od::sdk
