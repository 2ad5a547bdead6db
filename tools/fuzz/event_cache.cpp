// A file of the analytics event cache: as its bytes and, since no mutation gets through the cipher, as its lines.

#include <fstream>

#include "analytics/file_system_event_cacher.hpp"
#include "engine/core/strings.hpp"
#include "engine/scene/engine.hpp"
#include "fuzz/harness.hpp"
#include "sdk/core/identity/security_utils.hpp"

namespace od::fuzz {
namespace {

constexpr const char* kPassPhrase = "fuzz";
constexpr const char* kFileName = "events_1.dat";

void TryFile(std::string_view bytes) {
    const auto& folder = Engine::Current().DataDir();
    std::ofstream(folder / kFileName, std::ios::binary) << bytes;
    analytics::FileSystemEventCacher cacher(folder, kPassPhrase);
    const auto read = cacher.GetEventsFromFile(kFileName);
    if (!read || read->events.empty()) return;

    // The stream takes all but the last event, which alone must be there for the next try.
    cacher.OnTrackResult(*read, std::array{read->events.size() - 1});
    const auto kept = cacher.GetEventsFromFile(kFileName);
    Require(kept && kept->events.size() == 1 && kept->events.front().json == read->events.back().json);
}

}  // namespace

void SetUp() {}

void TryInput(std::string_view bytes) {
    TryFile(bytes);
    std::string enciphered;
    for (const auto line : Split(bytes, '\n')) enciphered += sdk::SecurityUtils::Encrypt(line, kPassPhrase) + '\n';
    TryFile(enciphered);
}

}  // namespace od::fuzz
