/*
 * Turns pending notifications into a compact byte string and back, and keeps that string in one
 * file. Encoding appends the fields one after another with no names or markers, so decoding must
 * read them in exactly the same order; changing one side means changing the other and thinking
 * about the version byte. Decoding signals damage by throwing, and the two file methods catch
 * storage errors so that callers see at worst an empty list.
 */
#include "sdk/adapters/local_notifications/default_serializer.hpp"

#include "engine/core/log.hpp"
#include "engine/storage/files.hpp"

namespace od::sdk {
namespace {

// Written by Encode. Decode uses the stored value only to tell whether an entry has the data text,
// which version 0 lacks.
constexpr std::uint8_t kVersion = 2;
constexpr std::uint8_t kMoreLengthFollows = 0x80;

// Shifting instead of copying memory gives the same byte order on any processor: an int32 of 258
// becomes 02 01 00 00. Negative numbers keep their low bytes, which is all that Get needs to
// restore them.
template <class Number>
void Put(std::string& out, Number value) {
    for (std::size_t byte = 0; byte < sizeof value; ++byte) {
        out.push_back(static_cast<char>(static_cast<std::uint64_t>(value) >> 8 * byte));
    }
}

// An absent value takes one byte and a present one five.
void PutOptional(std::string& out, std::optional<int> value) {
    Put(out, value.has_value());
    if (value) Put<std::int32_t>(out, *value);
}

void PutText(std::string& out, std::string_view text) {
    std::size_t length = text.size();
    // Writes the low seven bits first, with the top bit set while more follow. A length of 300
    // gives AC 02: 300 is 2 * 128 + 44, and 44 with the top bit set is AC. The length counts
    // bytes, not characters.
    for (; length >= kMoreLengthFollows; length >>= 7) Put(out, static_cast<std::uint8_t>(length | kMoreLengthFollows));
    Put(out, static_cast<std::uint8_t>(length));
    out.append(text);
}

// Consumes a view from the front. It does not own the bytes, so they must outlive it; the texts it
// returns are copies.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _rest(bytes) {}

    template <class Number>
    Number Get() {
        std::uint64_t value = 0;
        for (int shift = 0; const char byte : Take(sizeof(Number))) {
            // Going through uint8_t stops a byte of 80 hex or more from being sign-extended and
            // filling the higher bits.
            value |= std::uint64_t{static_cast<std::uint8_t>(byte)} << std::exchange(shift, shift + 8);
        }
        return static_cast<Number>(value);
    }

    std::optional<int> Optional() { return Get<bool>() ? std::optional(Get<std::int32_t>()) : std::nullopt; }

    std::string Text() {
        std::size_t length = 0;
        // Five bytes of seven bits are the limit, enough for a 32-bit length. Without it, damaged
        // data with every top bit set would be shifted on past the width of the number.
        for (int shift = 0; shift < 35; shift += 7) {
            const auto byte = Get<std::uint8_t>();
            // For AC 02 the first byte adds 44 and the second adds 2 << 7, or 256, making 300
            // again.
            length |= std::size_t{byte & (kMoreLengthFollows - 1u)} << shift;
            if (byte < kMoreLengthFollows) return std::string(Take(length));
        }
        throw StorageError("a text's length does not end");
    }

private:
    std::string_view Take(std::size_t count) {
        // Every read passes through here, so this one check covers numbers, flags and texts,
        // including a text whose stated length exceeds what is left.
        if (count > _rest.size()) throw StorageError("the file ends too soon");
        return std::exchange(_rest, _rest.substr(count)).substr(0, count);
    }

    std::string_view _rest;
};

}  // namespace

// Icons, the auto-cancel setting and the scheduled flag are not part of the format, so a decoded
// notification has their defaults.
std::string DefaultSerializer::Encode(std::span<const AndroidGameNotification> notifications) {
    std::string out;
    Put(out, kVersion);
    Put(out, static_cast<std::int32_t>(notifications.size()));
    for (const AndroidGameNotification& notification : notifications) {
        PutOptional(out, notification.id);
        PutText(out, notification.title);
        PutText(out, notification.text);
        PutText(out, "");  // the subtitle, which this system does not have
        PutText(out, notification.channel);
        // Missing data is stored as an empty text, so after a round trip it comes back as an empty
        // string and not as absent.
        PutText(out, notification.intentData.value_or(""));
        PutOptional(out, notification.number);
        Put(out, notification.fireTime.Ticks());
        Put<std::int32_t>(out, notification.priority);
        Put(out, notification.delayed);
    }
    return out;
}

std::vector<AndroidGameNotification> DefaultSerializer::Decode(std::string_view bytes) {
    Reader reader(bytes);
    const auto version = reader.Get<std::uint8_t>();
    auto count = reader.Get<std::int32_t>();
    if (count < 0) throw StorageError("the count is negative");

    std::vector<AndroidGameNotification> notifications;
    // Entries are added one by one instead of reserving by the stored count. A wildly large count
    // then fails when the bytes run out, not by asking for a huge block of memory.
    for (; count > 0; --count) {
        AndroidGameNotification& notification = notifications.emplace_back();
        notification.id = reader.Optional();
        notification.title = reader.Text();
        notification.text = reader.Text();
        reader.Text();  // the subtitle
        notification.channel = reader.Text();
        if (version != 0) notification.intentData = reader.Text();
        notification.number = reader.Optional();
        const auto ticks = reader.Get<std::int64_t>();
        notification.fireTime = DateTime::FromTicks(ticks);
        // Comparing the ticks after the conversion catches a number that DateTime could not hold
        // unchanged.
        if (notification.fireTime.Ticks() != ticks) throw StorageError("a delivery time is no date");
        notification.priority = reader.Get<std::int32_t>();
        notification.delayed = reader.Get<bool>();
    }
    return notifications;
}

void DefaultSerializer::Serialize(std::span<const AndroidGameNotification> notifications) const {
    try {
        ReplaceFile(_file, Encode(notifications));
    } catch (const StorageError& error) {
        // The failure is logged only when IsNewWriteFailure says so, which keeps repeated failures
        // on the same file from flooding the log.
        if (IsNewWriteFailure(_file)) Log::Error("The pending notifications were not saved: {}", error.what());
    }
}

std::vector<AndroidGameNotification> DefaultSerializer::Deserialize() const {
    try {
        const auto bytes = ReadFile(_file, kLargestStateFile);
        if (bytes) return Decode(*bytes);
    } catch (const StorageError& error) {
        Log::Error("Cannot read {}: {}", _file.filename().string(), error.what());
        // Moving the damaged file away keeps the next start from failing on it again. The move
        // itself runs under RunLogged, and the method then returns an empty list.
        RunLogged("moving the pending notifications aside", [this] { MoveAside(_file); });
    }
    return {};
}

}  // namespace od::sdk
