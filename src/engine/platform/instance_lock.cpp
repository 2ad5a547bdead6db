#include "engine/platform/instance_lock.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/storage/files.hpp"
#include "engine/storage/record_store.hpp"

namespace od {
namespace {

/// Why the save could never be opened in the folder, if it could not: the database library takes paths of a bounded
/// length, which one through the folder's handle never comes near, but the folder's own path may pass.
std::optional<std::string> UnreachableSaveFault(const std::filesystem::path& folder) {
    // The saves' folder, and a save's name with its side files' and set-aside endings: 71 bytes for the longest.
    constexpr std::size_t kRoomForSaves = 100;
    const std::size_t longest = RecordStore::LongestPath();
    if (folder.native().size() + kRoomForSaves <= longest) return std::nullopt;
    return fmt::format(
        "its path is {} bytes long, which leaves too few of the {} that the database takes in a path "
        "for the save's, and the save could never be opened there",
        folder.native().size(), longest);
}

}  // namespace

InstanceLock::InstanceLock(const std::filesystem::path& folder) {
    // Whoever may change the data folder may put other saves in place of the player's.
    const auto refuse = [&](const std::string& fault) {
        return DataFolderError(fmt::format("cannot use the data folder {}: {}", folder.string(), fault));
    };
    auto resolved = ResolveFolder(folder);
    if (const std::string* fault = std::get_if<std::string>(&resolved)) throw refuse(*fault);
    auto held = HoldFolder(std::get<std::filesystem::path>(resolved));
    if (const std::string* fault = std::get_if<std::string>(&held)) throw refuse(*fault);
    _folder = std::get<std::filesystem::path>(std::move(held));
    if (const auto fault = UnreachableSaveFault(_folder)) throw refuse(*fault);
    _descriptor = open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) throw refuse(std::generic_category().message(errno));
    // Any other failure means a file system without locks, which is no reason not to play.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw std::runtime_error(fmt::format("the game is already running on the data folder {}", folder.string()));
    }
}

InstanceLock::~InstanceLock() {
    close(_descriptor);
}

}  // namespace od
