// notifications.bin.

#include "engine/storage/files.hpp"
#include "fuzz/harness.hpp"
#include "sdk/adapters/local_notifications/default_serializer.hpp"

namespace od::fuzz {

void SetUp() {}

void TryInput(std::string_view bytes) {
    using sdk::DefaultSerializer;
    std::string written;
    try {
        written = DefaultSerializer::Encode(DefaultSerializer::Decode(bytes));
    } catch (const StorageError&) {
        return;
    }
    // The input may encode differently, but what `Encode` wrote must come back byte for byte. An
    // exception here is no longer caught, and so counts as a fault.
    Require(DefaultSerializer::Encode(DefaultSerializer::Decode(written)) == written);
}

}  // namespace od::fuzz
